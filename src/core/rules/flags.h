// A typed set of the one-bit values of an enum. Bits without a name are carried along untouched.

#pragma once

#include <initializer_list>
#include <type_traits>

namespace velmora {

// Wraps a word of bits so that flags of different enums cannot be mixed by accident. A single flag
// converts to a set implicitly, which lets every operation take either one flag or a whole mask.
// The word may differ from the enum's own type, so a record can store the set in another width.
template <typename Enum, typename Word = std::underlying_type_t<Enum>>
class FlagSet {
public:
    constexpr FlagSet() = default;
    constexpr FlagSet(Enum flag) : bits_(static_cast<Word>(flag)) {}
    // The cast drops whatever bits a narrower word cannot hold.
    template <typename OtherWord>
    constexpr FlagSet(FlagSet<Enum, OtherWord> other) : bits_(static_cast<Word>(other.Bits())) {}
    constexpr FlagSet(std::initializer_list<Enum> flags) {
        for (const Enum flag : flags) {
            Add(flag);
        }
    }

    constexpr bool Has(Enum flag) const { return HasAny(flag); }
    // One shared bit is enough, so a mask of several flags does not ask for all of them. An empty
    // mask gives false.
    constexpr bool HasAny(FlagSet mask) const { return (bits_ & mask.bits_) != 0; }
    constexpr bool IsEmpty() const { return bits_ == 0; }
    constexpr Word Bits() const { return bits_; }

    constexpr void Add(FlagSet mask) { bits_ |= mask.bits_; }
    constexpr void Remove(FlagSet mask) { bits_ &= ~mask.bits_; }
    constexpr void Set(FlagSet mask, bool present) { present ? Add(mask) : Remove(mask); }

    // The result goes back through Enum because raw bits have no constructor of their own.
    friend constexpr FlagSet operator|(FlagSet a, FlagSet b) { return static_cast<Enum>(a.bits_ | b.bits_); }
    friend constexpr FlagSet operator&(FlagSet a, FlagSet b) { return static_cast<Enum>(a.bits_ & b.bits_); }
    friend constexpr bool operator==(FlagSet, FlagSet) = default;

private:
    Word bits_ = 0;
};

} // namespace velmora
