// The flexural limit states as one table: their words in JSON, the report and the windows,
// their equations under each rule set, and why one does not apply. Every place that lists
// the limit states reads it; a new one is a row here plus its rule in check.cpp.
#pragma once

#include "engine/tables.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace sp {

enum class TFlexureRules : std::uint8_t { F2, F3, F4, F5 };
enum class TLimitState : std::uint8_t {
    Yielding,
    LateralTorsionalBuckling,
    FlangeLocalBuckling,
    TensionFlangeYielding
};

inline constexpr std::size_t kLimitStateCount = 4;
inline constexpr std::size_t kFlexureRulesCount = 4;

/// A limit state's equation under one rule set: the first form (inelastic, noncompact) and
/// the second (elastic, slender); null where the rule set has no such state.
struct TStateEquations {
    const char *First = nullptr;
    const char *Second = nullptr;
};

struct TLimitStateInfo {
    TLimitState State;
    const char *Word;            ///< "yielding": JSON's governs, the windows' object names
    const char *MnField;         ///< the JSON field of its Mn
    const char *ReportWords;     ///< in the report's flexure block
    const char *ReportWordsF4F5; ///< the same under F4 and F5, which rate the compression flange
    const char *WindowWords;     ///< the Design Check window's row caption
    const char *ShortWords;      ///< the girder search's table
    const char *NotApplied;      ///< beside its "—" where it does not apply
    const char *Why;             ///< the same in a sentence
    std::array<TStateEquations, kFlexureRulesCount> Equations; ///< by TFlexureRules
};

inline constexpr TLimitStateInfo kLimitStates[kLimitStateCount] = {
    {TLimitState::Yielding,
     "yielding",
     "Mn_yielding",
     "Yielding",
     "Compression flange yielding",
     "yielding",
     "yielding",
     "none under F3",
     "Does not apply: F3 (noncompact or slender flange) has no yielding limit state",
     {{{"F2-1", "F2-1"}, {}, {"F4-1", "F4-1"}, {"F5-1", "F5-1"}}}},
    {TLimitState::LateralTorsionalBuckling,
     "ltb",
     "Mn_ltb",
     "Lateral-torsional buckling",
     "Lateral-torsional buckling",
     "lateral-torsional buckling",
     "LTB",
     "Lb ≤ Lp",
     "Does not apply: the unbraced length Lb is within Lp",
     {{{"F2-2", "F2-3"}, {"F2-2", "F2-3"}, {"F4-2", "F4-3"}, {"F5-2", "F5-2"}}}},
    {TLimitState::FlangeLocalBuckling,
     "flb",
     "Mn_flb",
     "Flange local buckling",
     "Flange local buckling",
     "flange local buckling",
     "FLB",
     "compact flange",
     "Does not apply: a compact flange does not buckle locally",
     {{{}, {"F3-1", "F3-2"}, {"F4-13", "F4-14"}, {"F5-7", "F5-7"}}}},
    {TLimitState::TensionFlangeYielding,
     "tfy",
     "Mn_tfy",
     "Tension flange yielding",
     "Tension flange yielding",
     "tension flange yielding",
     "TFY",
     "Sxt ≥ Sxc",
     "Does not apply: only where Sxt < Sxc",
     {{{}, {}, {"F4-15", "F4-15"}, {"F5-10", "F5-10"}}}},
};

static_assert(InKeyOrder(kLimitStates, &TLimitStateInfo::State), "kLimitStates is in the order of TLimitState");

constexpr const TLimitStateInfo &LimitStateInfo(TLimitState state)
{
    return kLimitStates[static_cast<std::size_t>(state)];
}

/// One value per limit state, indexed by TLimitState (or by its position).
template <class T> struct TByLimitState {
    std::array<T, kLimitStateCount> Items{};

    T &operator[](TLimitState state) { return Items[static_cast<std::size_t>(state)]; }
    const T &operator[](TLimitState state) const { return Items[static_cast<std::size_t>(state)]; }
    T &operator[](std::size_t k) { return Items[k]; }
    const T &operator[](std::size_t k) const { return Items[k]; }
    static constexpr std::size_t size() { return kLimitStateCount; }
    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }
};

} // namespace sp
