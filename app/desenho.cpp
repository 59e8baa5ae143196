// The house scene drawn: the corners turned and truncated, the edges drawn between them,
// and the whole picture from header to last pixel.
#include "desenho.hpp"

#include "impressao.hpp"
#include "segmento.hpp"

Ponto girar(Canto canto) {
    return rotacionarPonto(canto.linha, canto.coluna, PIVO_COLUNA, PIVO_LINHA, ANGULO);
}

Canto truncar(Ponto ponto) {
    // Truncation toward zero, not floor: the wall feet turn to rows -0.27 and -0.13,
    // which must land on row 0.
    return {static_cast<std::int32_t>(ponto.y), static_cast<std::int32_t>(ponto.x)};
}

CantosGirados girarcantos() {
    CantosGirados girados;
    for (int i = 0; i < NUMERO_CANTOS; ++i) girados.cantos[i] = truncar(girar(CANTOS[i]));
    return girados;
}

void pintarcasa() {
    const CantosGirados girados = girarcantos();
    for (const Aresta& aresta : ARESTAS) {
        const Canto& de = girados.cantos[aresta.de];
        const Canto& ate = girados.cantos[aresta.ate];
        casaConstrutor(de.linha, de.coluna, ate.linha, ate.coluna, VERMELHO, VERDE, AZUL);
    }
}

void desenhareimprimir() {
    inicializarimg();
    pintarcasa();
    imprimirimg();
}
