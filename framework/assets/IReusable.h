#pragma once
// A pooled component: told when its object is taken from the pool and when it is given back.
namespace framework {

class IReusable {
public:
    virtual ~IReusable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnUnspawn() = 0;
};

}  // namespace framework
