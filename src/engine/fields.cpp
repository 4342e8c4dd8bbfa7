#include "engine/fields.h"

namespace sp {

namespace {

// Counts an aggregate's fields: the most initialisers it accepts.
struct AnyField {
    template <class T> operator T() const;
};

template <class T, class... Given> consteval std::size_t AggregateFieldCount()
{
    if constexpr (requires { T{Given{}..., AnyField{}}; })
        return AggregateFieldCount<T, Given..., AnyField>();
    else
        return sizeof...(Given);
}

} // namespace

static_assert(AggregateFieldCount<TSection>() == kSectionFieldCount,
              "every field of TSection needs its row in kSectionFields");

} // namespace sp
