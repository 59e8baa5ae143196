// The committed animation, docs/drawing.svg, played as a browser plays it and held to the
// model's drawing in time: at each frame, the picture's pixels shown are exactly those
// the samples up to the one it shows landed on, the pen is at that sample's point and the
// arrow goes from there to the pixel its write landed on. The frames are found from the
// SVG's own timing (each frame's words are shown alone for a while), not from how
// casa-modelo animacao lays them out. (That it is what casa-modelo animacao makes now is
// the test animacao_documentada.)
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "cronologia.hpp"
#include "modelo.hpp"

namespace {

std::string lido(const char* caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
}

// An element of the SVG: its attributes, its own text and its children.
struct No {
    std::string nome;
    std::map<std::string, std::string> atributos;
    std::string texto;
    std::vector<No> filhos;

    std::string atributo(const std::string& chave) const {
        const auto a = atributos.find(chave);
        return a == atributos.end() ? "" : a->second;
    }
};

// Enough XML for what casa-modelo animacao writes: elements, attributes in double quotes,
// text. A malformed document fails the test that reads it.
class Leitor {
public:
    explicit Leitor(const std::string& xml) : xml_(xml) {}

    No raiz() {
        while (xml_.compare(pos_, 2, "<s") != 0) {
            if (pos_ >= xml_.size()) throw std::runtime_error("no <svg>");
            ++pos_;
        }
        return elemento();
    }

private:
    No elemento() {
        No no;
        ++pos_;  // <
        const std::size_t fimNome = xml_.find_first_of(" />", pos_);
        no.nome = xml_.substr(pos_, fimNome - pos_);
        pos_ = fimNome;
        for (;;) {
            while (xml_[pos_] == ' ' || xml_[pos_] == '\n') ++pos_;
            if (xml_.compare(pos_, 2, "/>") == 0) {
                pos_ += 2;
                return no;
            }
            if (xml_[pos_] == '>') {
                ++pos_;
                break;
            }
            const std::size_t igual = xml_.find("=\"", pos_);
            const std::size_t fecha = xml_.find('"', igual + 2);
            if (igual == std::string::npos || fecha == std::string::npos) {
                throw std::runtime_error("a bad attribute in <" + no.nome + ">");
            }
            no.atributos[xml_.substr(pos_, igual - pos_)] =
                xml_.substr(igual + 2, fecha - igual - 2);
            pos_ = fecha + 1;
        }
        for (;;) {
            if (pos_ >= xml_.size()) throw std::runtime_error("<" + no.nome + "> is not closed");
            if (xml_.compare(pos_, 2, "</") == 0) {
                pos_ = xml_.find('>', pos_) + 1;
                return no;
            }
            if (xml_[pos_] == '<') {
                no.filhos.push_back(elemento());
            } else {
                no.texto += xml_[pos_++];
            }
        }
    }

    const std::string& xml_;
    std::size_t pos_ = 0;
};

const No* achar(const No& no, const std::string& id) {
    if (no.atributo("id") == id) return &no;
    for (const No& filho : no.filhos) {
        if (const No* achado = achar(filho, id)) return achado;
    }
    return nullptr;
}

void todos(const No& no, std::vector<const No*>& lista) {
    lista.push_back(&no);
    for (const No& filho : no.filhos) todos(filho, lista);
}

std::vector<std::string> partes(const std::string& texto, char separador) {
    std::vector<std::string> lista;
    std::size_t de = 0;
    for (;;) {
        const std::size_t ate = texto.find(separador, de);
        lista.push_back(texto.substr(de, ate - de));
        if (ate == std::string::npos) return lista;
        de = ate + 1;
    }
}

// The SMIL the animation uses: a discrete <animate> that repeats for ever. Its values
// hold in turn from their key times, or, without key times, for equal parts of its
// duration.
struct Smil {
    double duracao;
    std::vector<std::string> valores;
    std::vector<double> tempos;

    explicit Smil(const No& a) {
        EXPECT_EQ(a.atributo("calcMode"), "discrete");
        EXPECT_EQ(a.atributo("repeatCount"), "indefinite");
        const std::string dur = a.atributo("dur");
        EXPECT_EQ(dur.back(), 's');
        duracao = std::strtod(dur.c_str(), nullptr);
        valores = partes(a.atributo("values"), ';');
        if (!a.atributo("keyTimes").empty()) {
            for (const std::string& t : partes(a.atributo("keyTimes"), ';')) {
                tempos.push_back(std::strtod(t.c_str(), nullptr));
            }
            EXPECT_EQ(tempos.size(), valores.size());
            EXPECT_EQ(tempos.front(), 0.0);
            EXPECT_TRUE(std::is_sorted(tempos.begin(), tempos.end()));
        }
    }

    std::size_t indice(double segundos) const {
        const double fracao = std::fmod(segundos, duracao) / duracao;
        if (tempos.empty())
            return static_cast<std::size_t>(fracao * static_cast<double>(valores.size()));
        return static_cast<std::size_t>(std::upper_bound(tempos.begin(), tempos.end(), fracao) -
                                        tempos.begin()) -
               1;
    }
    std::string em(double segundos) const { return valores[indice(segundos)]; }
};

// Attribute `chave` of `no` at `segundos` into the loop, as its animation sets it, or
// its own where nothing animates it; `semele` where it has neither. Negative time: the
// SVG where nothing is animated, as a picture alone shows it.
std::string em(const No& no, const std::string& chave, double segundos, const std::string& semele) {
    if (segundos >= 0) {
        for (const No& filho : no.filhos) {
            if (filho.nome == "animate" && filho.atributo("attributeName") == chave) {
                return Smil(filho).em(segundos);
            }
        }
    }
    const auto a = no.atributos.find(chave);
    return a == no.atributos.end() ? semele : a->second;
}
double numeroem(const No& no, const std::string& chave, double segundos) {
    return std::strtod(em(no, chave, segundos, "nan").c_str(), nullptr);
}

using Pixels = std::bitset<ALTURA * LARGURA>;

// The pixels of path data made of runs, "Mcolumn rowhNv1h-Nz" each, or a test failure.
void somar(const std::string& d, Pixels& pixels) {
    std::size_t pos = 0;
    while (pos < d.size()) {
        int coluna = 0, linha = 0, n = 0, v = 0, n2 = 0, lidos = 0;
        ASSERT_EQ(std::sscanf(d.c_str() + pos, "M%d %dh%dv%dh-%dz%n", &coluna, &linha, &n, &v, &n2,
                              &lidos),
                  5)
            << d.substr(pos, 40);
        ASSERT_TRUE(v == 1 && n == n2 && n > 0 && linha >= 0 && linha < ALTURA && coluna >= 0 &&
                    coluna + n <= LARGURA)
            << d.substr(pos, lidos);
        for (int c = coluna; c < coluna + n; ++c)
            pixels.set(static_cast<std::size_t>(linha * LARGURA + c));
        pos += static_cast<std::size_t>(lidos);
    }
}

// The pixels the samples 0 to `ultima` of the program's drawing landed on.
Pixels replay(std::int32_t ultima) {
    const modelo::Cronologia& c = modelo::cronologia(modelo::PROGRAMA);
    Pixels pixels;
    for (std::int32_t n = 0; n <= ultima; ++n) {
        if (c.pousos[n] >= 0) pixels.set(static_cast<std::size_t>(c.pousos[n]));
    }
    return pixels;
}

// One frame as a browser shows it at `segundos` into the loop (negative: not animated).
struct Quadro {
    double segundos;
    int legendas;  // words shown: one
    std::int32_t amostra;
    std::int32_t total;
    std::int32_t acesosDitos;
    std::string aresta;
    Pixels pixels;
    double penaX, penaY;
    double setaDeX, setaDeY, setaAteX, setaAteY;
    int arestasMostradas;
    bool penaNaAresta;
};

class Animacao : public testing::Test {
protected:
    static void SetUpTestSuite() {
        texto_ = new std::string(lido(ANIMACAO_SVG));
        raiz_ = new No(Leitor(*texto_).raiz());
    }
    static void TearDownTestSuite() {
        delete raiz_;
        delete texto_;
    }

    static const No& no(const std::string& id) {
        const No* achado = achar(*raiz_, id);
        if (achado == nullptr) throw std::runtime_error("no element of id " + id);
        return *achado;
    }

    // Where the picture's pixel (0, 0) has its corner, from the pixels' own translate.
    static void origem(double& x, double& y) {
        const std::string t = no("pixels").atributo("transform");
        ASSERT_EQ(std::sscanf(t.c_str(), "translate(%lf %lf)", &x, &y), 2) << t;
    }

    static Quadro quadroem(double segundos) {
        Quadro q{};
        q.segundos = segundos;
        for (const No& legenda : no("legendas").filhos) {
            if (em(legenda, "visibility", segundos, "visible") == "hidden") continue;
            ++q.legendas;
            char plural[16] = "";
            EXPECT_EQ(std::sscanf(legenda.texto.c_str(), "Sample %d of %d: %d %15s lit", &q.amostra,
                                  &q.total, &q.acesosDitos, plural),
                      4)
                << legenda.texto;
            EXPECT_EQ(std::string(plural), q.acesosDitos == 1 ? "pixel" : "pixels");
            for (const No& parte : legenda.filhos) {
                if (parte.nome == "tspan") q.aresta = parte.texto;
            }
        }
        for (const No& caminho : no("pixels").filhos) {
            if (em(caminho, "opacity", segundos, "1") != "0")
                somar(caminho.atributo("d"), q.pixels);
        }
        const No& pena = no("pena");
        q.penaX = numeroem(pena, "cx", segundos);
        q.penaY = numeroem(pena, "cy", segundos);
        const No& seta = no("pouso");
        q.setaDeX = numeroem(seta, "x1", segundos);
        q.setaDeY = numeroem(seta, "y1", segundos);
        q.setaAteX = numeroem(seta, "x2", segundos);
        q.setaAteY = numeroem(seta, "y2", segundos);
        std::vector<const No*> lista;
        todos(*raiz_, lista);
        for (const No* linha : lista) {
            if (linha->atributo("class") != "aresta" || em(*linha, "opacity", segundos, "1") == "0")
                continue;
            ++q.arestasMostradas;
            // The pen's distance from the segment.
            const double ax = numeroem(*linha, "x1", -1), ay = numeroem(*linha, "y1", -1);
            const double bx = numeroem(*linha, "x2", -1), by = numeroem(*linha, "y2", -1);
            const double dx = bx - ax, dy = by - ay;
            const double t = std::clamp(
                ((q.penaX - ax) * dx + (q.penaY - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            q.penaNaAresta = std::hypot(ax + t * dx - q.penaX, ay + t * dy - q.penaY) < 0.01;
        }
        return q;
    }

    // The frames as played: each frame's words are shown alone for a while, and the frame
    // is taken in the middle of that while, in the order shown.
    static std::vector<Quadro> quadros() {
        std::vector<double> meios;
        for (const No& legenda : no("legendas").filhos) {
            const auto animacao = std::find_if(legenda.filhos.begin(), legenda.filhos.end(),
                                               [](const No& f) { return f.nome == "animate"; });
            if (animacao == legenda.filhos.end()) {
                ADD_FAILURE() << "words shown in no frame: " << legenda.texto;
                continue;
            }
            const Smil a(*animacao);
            EXPECT_FALSE(a.tempos.empty());
            const auto i =
                std::find(a.valores.begin(), a.valores.end(), "visible") - a.valores.begin();
            const double de = a.tempos[static_cast<std::size_t>(i)];
            const double ate = static_cast<std::size_t>(i) + 1 < a.tempos.size()
                                   ? a.tempos[static_cast<std::size_t>(i) + 1]
                                   : 1.0;
            meios.push_back((de + ate) / 2 * a.duracao);
        }
        std::sort(meios.begin(), meios.end());
        std::vector<Quadro> lista;
        for (double segundos : meios) lista.push_back(quadroem(segundos));
        return lista;
    }

    static std::string* texto_;
    static No* raiz_;
};
std::string* Animacao::texto_ = nullptr;
No* Animacao::raiz_ = nullptr;

// Small enough for a README, with words for those who do not see it, and one loop of 10
// seconds or less for every part of it.
TEST_F(Animacao, IsAShortLoopWithWordsForThoseWhoDoNotSeeIt) {
    EXPECT_LT(texto_->size(), 150u * 1000);
    EXPECT_EQ(raiz_->nome, "svg");
    const auto filho = [](const char* nome) {
        return std::find_if(raiz_->filhos.begin(), raiz_->filhos.end(),
                            [nome](const No& f) { return f.nome == nome; });
    };
    ASSERT_NE(filho("title"), raiz_->filhos.end());
    ASSERT_NE(filho("desc"), raiz_->filhos.end());
    EXPECT_NE(filho("title")->texto.find("sample by sample"), std::string::npos);
    EXPECT_NE(filho("desc")->texto.find("upside down"), std::string::npos);
    std::vector<const No*> lista;
    todos(*raiz_, lista);
    std::set<double> duracoes;
    for (const No* n : lista) {
        if (n->nome == "animate") duracoes.insert(Smil(*n).duracao);
    }
    ASSERT_EQ(duracoes.size(), 1u);
    EXPECT_GT(*duracoes.begin(), 0);
    EXPECT_LE(*duracoes.begin(), 10);
}

// Drawn in the figure's colours, on the same page: none of its own.
TEST_F(Animacao, IsDrawnInTheFiguresColours) {
    const std::string figura = lido(FIGURA_SVG);
    std::vector<const No*> lista;
    todos(*raiz_, lista);
    for (const No* n : lista) {
        for (const char* chave : {"fill", "stroke"}) {
            const std::string cor = n->atributo(chave);
            if (cor.empty() || cor == "none") continue;
            EXPECT_NE(figura.find('"' + cor + '"'), std::string::npos)
                << cor << " in <" << n->nome << ">";
        }
    }
}

// Every frame is the model's drawing at the sample it shows: the picture holds exactly
// the pixels of that sample and those before it, its words give that sample, its edge
// and the pixels lit, and the pen stands at its point on the edge shown, with the arrow
// from there to the pixel its write landed on, one row down and 256 columns left.
TEST_F(Animacao, EachFrameIsTheModelsDrawingAtItsSample) {
    const modelo::Cronologia& c = modelo::cronologia(modelo::PROGRAMA);
    double x0 = 0, y0 = 0;
    ASSERT_NO_FATAL_FAILURE(origem(x0, y0));
    const std::vector<Quadro> lista = quadros();
    ASSERT_GE(lista.size(), 100u);
    ASSERT_LE(lista.size(), 201u);
    for (const Quadro& q : lista) {
        SCOPED_TRACE(testing::Message()
                     << "the frame at " << q.segundos << " s, sample " << q.amostra);
        ASSERT_EQ(q.legendas, 1);
        ASSERT_EQ(q.total, c.total);
        ASSERT_GE(q.amostra, 0);
        ASSERT_LT(q.amostra, c.total);
        const Pixels esperados = replay(q.amostra);
        const Pixels sobram = q.pixels & ~esperados;
        const Pixels faltam = esperados & ~q.pixels;
        EXPECT_TRUE(sobram.none() && faltam.none())
            << sobram.count() << " pixels shown that no sample up to it lit, " << faltam.count()
            << " lit and not shown";
        EXPECT_EQ(q.acesosDitos, c.acesos[q.amostra]);
        EXPECT_EQ(static_cast<std::int32_t>(q.pixels.count()), q.acesosDitos);

        modelo::Momento m;
        ASSERT_TRUE(modelo::momento(modelo::PROGRAMA, q.amostra, m));
        EXPECT_EQ(q.aresta, std::string("on ") + ARESTAS[m.aresta].nome);
        EXPECT_NEAR(q.penaX, x0 + m.amostra.coluna, 0.006);
        EXPECT_NEAR(q.penaY, y0 + m.amostra.linha, 0.006);
        EXPECT_EQ(q.arestasMostradas, 1);
        EXPECT_TRUE(q.penaNaAresta);
        EXPECT_EQ(q.setaDeX, q.penaX);
        EXPECT_EQ(q.setaDeY, q.penaY);
        ASSERT_GE(m.amostra.caiu, 0);
        EXPECT_DOUBLE_EQ(q.setaAteX, x0 + static_cast<double>(m.amostra.caiu % LARGURA) + 0.5);
        EXPECT_DOUBLE_EQ(q.setaAteY, y0 + static_cast<double>(m.amostra.caiu / LARGURA) + 0.5);
    }
}

// The frames go through the whole drawing at samples evenly spaced, from the first to
// the last.
TEST_F(Animacao, ItsFramesAreEvenlySpacedFromTheFirstSampleToTheLast) {
    const std::vector<Quadro> lista = quadros();
    ASSERT_GE(lista.size(), 3u);
    EXPECT_EQ(lista.front().amostra, 0);
    EXPECT_EQ(lista.back().amostra, modelo::cronologia(modelo::PROGRAMA).total - 1);
    const std::int32_t passo = lista[1].amostra - lista[0].amostra;
    EXPECT_GT(passo, 0);
    for (std::size_t i = 1; i + 1 < lista.size(); ++i) {
        EXPECT_LE(std::abs(lista[i].amostra - lista[i - 1].amostra - passo), 1) << "frame " << i;
    }
    EXPECT_GT(lista.back().amostra, lista[lista.size() - 2].amostra);
    EXPECT_LE(lista.back().amostra - lista[lista.size() - 2].amostra, passo + 1);
}

// Where nothing is animated (a viewer without SMIL, a picture alone) it shows the last
// frame: the finished picture, every pixel the program lights.
TEST_F(Animacao, ShowsTheFinishedPictureWhereNothingIsAnimated) {
    const Quadro parado = quadroem(-1);
    const modelo::Cronologia& c = modelo::cronologia(modelo::PROGRAMA);
    EXPECT_EQ(parado.legendas, 1);
    EXPECT_EQ(parado.amostra, c.total - 1);
    const modelo::Casa& casa = modelo::casadoprograma();
    Pixels programa;
    for (int l = 0; l < ALTURA; ++l) {
        for (int col = 0; col < LARGURA; ++col) {
            const std::uint8_t* p = casa.quadro.bytes[l][col];
            if ((p[0] | p[1] | p[2]) != 0)
                programa.set(static_cast<std::size_t>(l * LARGURA + col));
        }
    }
    EXPECT_EQ(parado.pixels, programa);
    EXPECT_EQ(static_cast<std::int32_t>(parado.pixels.count()), casa.coloridos);
}

}  // namespace
