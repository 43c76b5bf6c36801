#pragma once
// Row types of the workbook tables. C++ has no reflection, so every row struct describes its
// public fields once, in declaration order, through a RowType:
//
//     const ExcelReader::RowType<PlayerLevelConfig>& PlayerLevelConfig::Type() {
//         static const ExcelReader::RowType<PlayerLevelConfig> type("PlayerLevelConfig",
//             ExcelReader::Field("Level", &PlayerLevelConfig::Level), ...);
//         return type;
//     }
//
// The reader finds a column's field by name and stores a value only when its kind fits the
// field exactly (an int column into an int field, an enum column into an enum field, ...). The
// export tools use the same description to write the table description and the sheets.
#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/ExcelReader/TableValue.h"

namespace ExcelReader {

class FieldBase {
public:
    FieldBase(std::string name, std::string columnType, bool isArray, std::string enumName)
        : name_(std::move(name)), columnType_(std::move(columnType)), isArray_(isArray), enumName_(std::move(enumName)) {}
    virtual ~FieldBase() = default;

    const std::string& Name() const { return name_; }
    // The column's type as the table description names it ("int", "string", "enum", a table).
    const std::string& ColumnType() const { return columnType_; }
    bool IsArray() const { return isArray_; }
    const std::string& EnumName() const { return enumName_; }

    // Stores `value` into the row held by `row`; false when the value's kind does not fit.
    virtual bool Assign(std::any& row, TableValue&& value) const = 0;
    virtual TableValue Get(const std::any& row) const = 0;

private:
    std::string name_, columnType_;
    bool isArray_;
    std::string enumName_;
};

class RowTypeBase {
public:
    explicit RowTypeBase(std::string name) : name_(std::move(name)) {}
    virtual ~RowTypeBase() = default;
    RowTypeBase(const RowTypeBase&) = delete;
    RowTypeBase& operator=(const RowTypeBase&) = delete;

    // The class name without namespace; also the default sheet name.
    const std::string& Name() const { return name_; }
    // A new row with its default field values.
    virtual std::any Create() const = 0;
    const std::vector<std::unique_ptr<FieldBase>>& Fields() const { return fields_; }
    const FieldBase* FindField(const std::string& name) const {
        for (const auto& f : fields_)
            if (f->Name() == name) return f.get();
        return nullptr;
    }

protected:
    std::vector<std::unique_ptr<FieldBase>> fields_;

private:
    std::string name_;
};

namespace detail {
template <typename T>
inline constexpr bool IsBase = std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                               std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string>;
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

template <typename T>
std::string BaseName() {
    if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, int32_t>) return "int";
    else if constexpr (std::is_same_v<T, int64_t>) return "long";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else return "string";
}

template <typename E>
std::string ElementColumnType() {
    if constexpr (IsBase<E>) return BaseName<E>();
    else if constexpr (std::is_enum_v<E>) return "enum";
    else return E::Type().Name();
}

template <typename E>
bool StoreElement(E& target, TableValue&& value) {
    if constexpr (IsBase<E>) {
        if (auto* v = std::get_if<E>(&value)) {
            target = std::move(*v);
            return true;
        }
        return false;
    } else if constexpr (std::is_enum_v<E>) {
        if (auto* v = std::get_if<int32_t>(&value)) {
            target = static_cast<E>(*v);
            return true;
        }
        return false;
    } else {
        auto* nested = std::get_if<NestedRows>(&value);
        if (!nested || nested->isArray || nested->rows.size() != 1) return false;
        const E* row = std::any_cast<E>(&nested->rows[0]);
        if (!row) return false;
        target = *row;
        return true;
    }
}

template <typename M>
bool Store(M& target, TableValue&& value) {
    if constexpr (IsVector<M>::value && !IsBase<M>) {
        using E = typename M::value_type;
        if constexpr (IsBase<E>) {
            if (auto* v = std::get_if<std::vector<E>>(&value)) {
                target = std::move(*v);
                return true;
            }
            return false;
        } else if constexpr (std::is_enum_v<E>) {
            auto* v = std::get_if<EnumValues>(&value);
            if (!v) return false;
            target.clear();
            for (int32_t raw : v->values) target.push_back(static_cast<E>(raw));
            return true;
        } else {
            auto* nested = std::get_if<NestedRows>(&value);
            if (!nested || !nested->isArray) return false;
            M out;
            for (const auto& any : nested->rows) {
                const E* row = std::any_cast<E>(&any);
                if (!row) return false;
                out.push_back(*row);
            }
            target = std::move(out);
            return true;
        }
    } else {
        return StoreElement(target, std::move(value));
    }
}

template <typename M>
TableValue Load(const M& source, const std::string& enumName) {
    if constexpr (IsBase<M>) {
        return source;
    } else if constexpr (std::is_enum_v<M>) {
        return static_cast<int32_t>(source);
    } else if constexpr (IsVector<M>::value) {
        using E = typename M::value_type;
        if constexpr (IsBase<E>) {
            return source;
        } else if constexpr (std::is_enum_v<E>) {
            EnumValues out{enumName, {}};
            for (E e : source) out.values.push_back(static_cast<int32_t>(e));
            return out;
        } else {
            NestedRows out{E::Type().Name(), {}, true};
            for (const E& e : source) out.rows.emplace_back(e);
            return out;
        }
    } else {
        return NestedRows{M::Type().Name(), {std::any(source)}, false};
    }
}

template <typename R, typename M>
class MemberField final : public FieldBase {
public:
    MemberField(std::string name, M R::*member, std::string enumName)
        : FieldBase(std::move(name), ColumnTypeOf(), IsVector<M>::value && !IsBase<M>, std::move(enumName)),
          member_(member) {}

    bool Assign(std::any& row, TableValue&& value) const override {
        R* r = std::any_cast<R>(&row);
        return r && Store(r->*member_, std::move(value));
    }
    TableValue Get(const std::any& row) const override {
        const R* r = std::any_cast<R>(&row);
        return r ? Load(r->*member_, EnumName()) : TableValue{};
    }

private:
    static std::string ColumnTypeOf() {
        if constexpr (IsVector<M>::value && !IsBase<M>) return ElementColumnType<typename M::value_type>();
        else return ElementColumnType<M>();
    }
    M R::*member_;
};
}  // namespace detail

// One field of a row type: its column name and the member that takes the value. `enumName`
// names the enumeration of an enum array column.
template <typename R>
struct FieldDef {
    std::unique_ptr<FieldBase> field;
};
template <typename R, typename M>
FieldDef<R> Field(std::string name, M R::*member, std::string enumName = "") {
    return {std::make_unique<detail::MemberField<R, M>>(std::move(name), member, std::move(enumName))};
}

template <typename R>
class RowType final : public RowTypeBase {
public:
    template <typename... F>
    explicit RowType(std::string name, F... fields) : RowTypeBase(std::move(name)) {
        (fields_.push_back(std::move(fields.field)), ...);
    }
    std::any Create() const override { return R{}; }
};

}  // namespace ExcelReader
