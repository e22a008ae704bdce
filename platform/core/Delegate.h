#pragma once

#include <functional>

namespace platform {

// A callable for a method bound to its object. The object must outlive the callable: windows hold the controls
// whose events call back into them, so a plain pointer is what keeps the two from owning each other.
template<class Object, class Result, class... Args>
std::function<Result(Args...)> RuntimeCreateDelegate(Object* object, Result (Object::*method)(Args...))
{
    return [object, method](Args... args) -> Result { return (object->*method)(args...); };
}

} // namespace platform
