// Values attached to keys and to scene objects.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/managers/AttachData.h"
#include "framework/managers/AttachDataExtention.h"
#include "framework/helpers/SampleCodeTools.h"
#include "tests/support/TestEngine.h"

using namespace framework;
using namespace framework::CFramework;

namespace {
// Gives the tests that create scene objects a running engine; the others need none and use plain
// TEST.
class Attached : public testing_support::EngineTest {};
}  // namespace

// Each pair of key and value type has its own table, so key 1 holds "one" and 10 side by side.
TEST(AttachData, TablesPerTypePair) {
    AttachData::Attach<int, std::string>(1, "one");
    AttachData::Attach<int, int>(1, 10);
    EXPECT_EQ((AttachData::GetData<int, std::string>(1)), "one");
    EXPECT_EQ((AttachData::GetData<int, int>(1)), 10);
    EXPECT_EQ((AttachData::GetData<int, int>(2, -3)), -3);
    // Key 2 is missing, so the function is applied to the fallback 40 and the result 41 is stored.
    AttachData::Update<int, int>(2, [](const int& v) { return v + 1; }, 40);
    EXPECT_EQ((AttachData::GetData<int, int>(2)), 41);
    AttachData::Clearn<int, int>();
    EXPECT_FALSE((AttachData::HasKey<int, int>(1)));
    EXPECT_TRUE((AttachData::HasKey<int, std::string>(1)));
    // The tables belong to no object and would outlive the test, so both are emptied before it
    // ends.
    AttachData::Clearn<int, std::string>();
}

// Values sit on the host's component, kept apart by object as well as by name, so two objects can
// store "hp" on one host.
TEST_F(Attached, ValuesPerObjectOnAHost) {
    auto* host = engine::GameObject::Create("Host");
    auto* hostComponent = host->AddComponent<DataContaner>();
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    AttachDataExtention::AddData(a, "hp", 3, hostComponent);
    AttachDataExtention::AddData(b, "hp", 7, hostComponent);
    EXPECT_EQ(AttachDataExtention::GetData<int>(a, "hp", 0, hostComponent), 3);
    EXPECT_EQ(AttachDataExtention::GetData<int>(b, "hp", 0, hostComponent), 7);
    EXPECT_FALSE(AttachDataExtention::HasData(a, "hp"));  // a is its own host: a different map

    engine::LogCapture log;
    // Asking for the wrong type returns the fallback and logs one line instead of converting the
    // int.
    EXPECT_EQ(AttachDataExtention::GetData<std::string>(a, "hp", "none", hostComponent), "none");
    EXPECT_EQ(log.Lines().size(), 1u);

    AttachDataExtention::UpdateData<int>(a, "hp", [](const int& v) { return v * 10; }, 0, hostComponent);
    EXPECT_EQ(AttachDataExtention::GetData<int>(a, "hp", 0, hostComponent), 30);
    AttachDataExtention::UpdateData<std::string>(a, "hp", [](const std::string& v) { return v + "!"; }, "", hostComponent);
    EXPECT_EQ(AttachDataExtention::GetData<int>(a, "hp", 0, hostComponent), 30);  // failure left it
    AttachDataExtention::RemoveData(a, "hp", hostComponent);
    EXPECT_FALSE(AttachDataExtention::HasData(a, "hp", hostComponent));
    AttachDataExtention::AddData(a, "", 1);
    EXPECT_FALSE(AttachDataExtention::HasData(a, ""));
}

TEST_F(Attached, AFullCacheIsEmptiedButValuesStayOnTheComponents) {
    std::vector<engine::GameObject*> hosts;
    for (int i = 0; i < 51; ++i) {
        hosts.push_back(engine::GameObject::Create("H" + std::to_string(i)));
        AttachDataExtention::AddData(hosts.back(), "i", i);
    }
    EXPECT_EQ(DataContaner::CacheCount(), 51u);
    auto* extra = engine::GameObject::Create("Extra");
    // The 52nd host finds 51 entries in the cache, which is emptied before the new one is entered,
    // leaving a count of 1.
    AttachDataExtention::AddData(extra, "i", 99);
    EXPECT_EQ(DataContaner::CacheCount(), 1u);
    // This host's cache entry is gone, so the value has to come from its component.
    EXPECT_EQ(AttachDataExtention::GetData<int>(hosts[10], "i", -1), 10);

    // Destroying one host must not disturb lookups on another.
    engine::Object::DestroyImmediate(hosts[10]);
    EXPECT_EQ(AttachDataExtention::GetData<int>(hosts[11], "i", -1), 11);
}

// Only the exact, case-sensitive spelling counts, so neither "Int" nor "Int32" passes for "int".
TEST(SampleCodeTools, BaseTypesAreExact) {
    EXPECT_TRUE(SampleCodeTools::IsBaseType("int"));
    EXPECT_FALSE(SampleCodeTools::IsBaseType("Int32"));
    EXPECT_FALSE(SampleCodeTools::IsBaseType("Int"));
}
