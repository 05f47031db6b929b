#include "foundation/KPPwd.h"

#include <array>
#include <numeric>

namespace {

struct Rc4State {
    std::array<quint8, 256> s;
    quint8 i;
    quint8 j;
};

void rc4Init(Rc4State& state, const QByteArray& key)
{
    std::iota(state.s.begin(), state.s.end(), 0);
    state.i = state.j = 0;
    quint8 j = 0;
    for (int n = 0; n < 256; ++n) {
        j += state.s[n] + (key.isEmpty() ? 0 : key[n % key.size()]);
        std::swap(state.s[n], state.s[j]);
    }
}

void rc4Crypt(Rc4State& state, QByteArray& bytes)
{
    for (char& byte : bytes) {
        state.j += state.s[++state.i];
        std::swap(state.s[state.i], state.s[state.j]);
        byte ^= char(state.s[quint8(state.s[state.i] + state.s[state.j])]);
    }
}

// Through volatile, or the compiler would drop stores that nothing reads.
void wipe(Rc4State& state)
{
    volatile auto* bytes = reinterpret_cast<volatile quint8*>(&state);
    for (size_t n = 0; n < sizeof state; ++n)
        bytes[n] = 0;
}

QByteArray rc4(QByteArray bytes, const QByteArray& key)
{
    Rc4State state;
    rc4Init(state, key);
    rc4Crypt(state, bytes);
    wipe(state);
    return bytes;
}

} // namespace

TPWReturn scramblePassword(const QByteArray& password, const QByteArray& key)
{
    return {rc4(password, key), key};
}

QByteArray unscramblePassword(const QByteArray& stored, const QByteArray& key)
{
    return rc4(stored, key);
}
