// Each choice's value as a whole number, read and set, and read from the text of the
// page's address.
#include "escolhas.hpp"

#include <cstring>
#include <iterator>
#include <type_traits>

namespace modelo {

namespace {

// The rows stand in the order of Escolha, so that a choice is its row's index.
constexpr bool emordem() {
    for (std::size_t i = 0; i < std::size(OPCOES); ++i) {
        if (static_cast<std::size_t>(OPCOES[i].escolha) != i) return false;
    }
    return true;
}
static_assert(emordem(), "OPCOES stands in the order of Escolha");

// Calls `f` on the field of `escolhas` that holds the choice, and returns what it does:
// the one place where a choice meets its field.
template <typename TalvezConst, typename F>
std::int32_t campo(Escolha escolha, TalvezConst& escolhas, F f) {
    switch (escolha) {
        case Escolha::PI:
            return f(escolhas.pi);
        case Escolha::ARREDONDAMENTO:
            return f(escolhas.arredondamento);
        case Escolha::PARAMETRO:
            return f(escolhas.parametro);
        case Escolha::ENDERECAMENTO:
            return f(escolhas.enderecamento);
        case Escolha::ANGULO:
            return f(escolhas.angulo);
    }
    return 0;
}

// The digits of a whole number that is not negative.
constexpr std::size_t digitos(std::int32_t n) {
    return n < 10 ? 1 : 1 + digitos(n / 10);
}

}  // namespace

const Opcao& opcao(Escolha escolha) {
    return OPCOES[static_cast<std::size_t>(escolha)];
}

std::int32_t valor(Escolha escolha, const Escolhas& escolhas) {
    return campo(escolha, escolhas, [](const auto& c) { return static_cast<std::int32_t>(c); });
}

bool definir(Escolha escolha, std::int32_t v, Escolhas& escolhas) {
    if (v < opcao(escolha).minimo || v > opcao(escolha).maximo) return false;
    campo(escolha, escolhas, [v](auto& c) {
        c = static_cast<std::remove_reference_t<decltype(c)>>(v);
        return v;
    });
    return true;
}

bool ler(const char* texto, Escolhas& escolhas) {
    const char* igual = std::strchr(texto, '=');
    if (igual == nullptr) return false;
    const std::size_t tamanhoNome = static_cast<std::size_t>(igual - texto);
    const char* palavra = igual + 1;
    for (const Opcao& o : OPCOES) {
        if (std::strlen(o.nome) != tamanhoNome || std::strncmp(o.nome, texto, tamanhoNome) != 0)
            continue;
        if (o.palavras[0] != nullptr) {
            for (std::int32_t v = 0; v < 2; ++v) {
                if (std::strcmp(o.palavras[v], palavra) == 0)
                    return definir(o.escolha, v, escolhas);
            }
            return false;
        }
        const std::size_t n = std::strlen(palavra);
        if (n == 0 || n > digitos(o.maximo) || std::strspn(palavra, "0123456789") != n)
            return false;
        std::int32_t v = 0;
        for (const char* c = palavra; *c != '\0'; ++c) v = 10 * v + (*c - '0');
        return definir(o.escolha, v, escolhas);
    }
    return false;
}

}  // namespace modelo
