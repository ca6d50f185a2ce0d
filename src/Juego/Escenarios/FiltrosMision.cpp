// The colour filters of the mission's light mode: night curves, sepia, a tint towards the
// colorize colour, and the darkening curve applied on top of each.
#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "Juego/Escenarios/ListaEscenarios.h"

GEFiltroColor FiltroMision;
GEFiltroColor FiltroOscuro;
GEFiltroColor FiltroMisionOscuro;

namespace {

struct DefinicionCurva {
    uint32_t mascara;
    uint8_t y[6];
};

void PonCurva(CurvaFiltro& c, uint32_t mascara, const uint8_t* xs, const uint8_t* ys, int32_t n)
{
    c.mascara = mascara;
    c.numPuntos = n;
    for (int32_t i = 0; i < n; ++i) c.puntos[i] = {xs[i], ys[i]};
}

const uint8_t kXOscuro[5] = {0, 64, 128, 192, 255};
const uint8_t kYOscuro[5] = {0, 30, 62, 96, 144};

// Four curves over the same x values; `oscuro` passes the y values of the last one through the
// darkening curve first.
void CreaCuatroCurvas(GEFiltroColor& f, int32_t tipo, const uint8_t* xs, int32_t n, const DefinicionCurva* curvas,
                      bool oscuro)
{
    f.CreaCurvas(4, tipo);
    for (int32_t i = 0; i < 4; ++i) {
        uint8_t ys[6];
        for (int32_t k = 0; k < n; ++k)
            ys[k] = i == 3 && oscuro ? uint8_t(int32_t(FiltroOscuro.curvas[0].Evalua(curvas[i].y[k]))) : curvas[i].y[k];
        PonCurva(f.curvas[size_t(i)], curvas[i].mascara, xs, ys, n);
    }
}

}  // namespace

void ListaEscenarios::CreaFiltros()
{
    constexpr uint32_t R = CurvaFiltro::CANAL_ROJO, G = CurvaFiltro::CANAL_VERDE, B = CurvaFiltro::CANAL_AZUL;
    FiltroOscuro.CreaCurvas(1, GEFiltroColor::CURVAS);
    PonCurva(FiltroOscuro.curvas[0], R | G | B, kXOscuro, kYOscuro, 5);
    FiltroMision.Libera();
    FiltroMisionOscuro.Libera();
    if (modoLuz == Escenario::LUZ_NOCHE) {
        static const uint8_t xs[5] = {0, 64, 128, 192, 255};
        static const DefinicionCurva curvas[4] = {{R, {0, 49, 90, 118, 146}},
                                                  {G, {0, 50, 99, 146, 193}},
                                                  {B, {0, 100, 178, 217, 225}},
                                                  {R | G | B, {0, 24, 61, 114, 182}}};
        CreaCuatroCurvas(FiltroMision, GEFiltroColor::CURVAS, xs, 5, curvas, false);
        CreaCuatroCurvas(FiltroMisionOscuro, GEFiltroColor::CURVAS, xs, 5, curvas, true);
    } else if (modoLuz == Escenario::LUZ_SEPIA) {
        static const uint8_t xs[6] = {0, 17, 64, 128, 192, 255};
        static const DefinicionCurva curvas[4] = {{R, {36, 47, 86, 138, 186, 238}},
                                                  {G, {0, 14, 49, 106, 178, 255}},
                                                  {B, {0, 0, 23, 67, 144, 244}},
                                                  {R | G | B, {6, 24, 73, 144, 202, 244}}};
        CreaCuatroCurvas(FiltroMision, GEFiltroColor::GRIS_Y_CURVAS, xs, 6, curvas, false);
        CreaCuatroCurvas(FiltroMisionOscuro, GEFiltroColor::GRIS_Y_CURVAS, xs, 6, curvas, true);
    } else if (modoLuz == Escenario::LUZ_COLORIZE) {
        FiltroMision.CreaTinte(colorize[0], colorize[1], colorize[2], GEFiltroColor::TINTE);
        int32_t r = colorize[0], g = colorize[1], b = colorize[2];
        FiltroOscuro.Aplica(r, g, b, 1.0f);
        FiltroMisionOscuro.CreaTinte(uint8_t(r), uint8_t(g), uint8_t(b), GEFiltroColor::TINTE);
    } else {
        FiltroMisionOscuro.CreaCurvas(1, GEFiltroColor::CURVAS);
        PonCurva(FiltroMisionOscuro.curvas[0], R | G | B, kXOscuro, kYOscuro, 5);
    }
}
