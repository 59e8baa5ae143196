// The look the SVG pictures of the house share, the figure (figura/) and the drawing's
// animation (modelo/ferramenta/): their units are the picture's pixels, the picture's
// frame MARGEM from the left, their text LETRA units tall (12 CSS pixels or more wherever
// a picture is shown 285 pixels wide or more, as in the column of a page 320 pixels
// wide), on the web page's palette (web/estilo.css), which the figure's test holds every
// colour here to.
#pragma once

namespace aparencia {

inline constexpr int LARGURA_FIGURA = 520;
inline constexpr int MARGEM = 24;
inline constexpr int LETRA = 22;
inline constexpr int ENTRELINHA = 28;
inline constexpr const char* FUNDO = "#000";
inline constexpr const char* AMARELO = "rgb(200,200,0)";
inline constexpr const char* TEXTO = "#e8e8e8";
inline constexpr const char* APAGADO = "#aaa";
inline constexpr const char* DESTAQUE = "#ff8a80";
inline constexpr const char* PAINEL = "#141414";

}  // namespace aparencia
