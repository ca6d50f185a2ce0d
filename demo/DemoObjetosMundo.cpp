// The graphic sets of the demo mission's placed world objects and scenery dummies: a graphic
// library "DATA\ANIMS\GRL\OBJETOSMUNDO.GRL" of small sprites drawn by code (a crate, a barrel, a
// pistol, a first-aid kit, a dug pit, a trip wire's stake, a smoke canister, a bush and the two frames of
// the plumb line's ground marker), and one sequence
// library per
// object, "DATA\ANIMS\<name>", with its animation "a_QUIETO". Every set is read back with the
// game's own reader, so that a set that does not load fails the build.
#include "EscritorDemo.h"

#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "Juego/Animadores/LibreriasGraficas.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorGRL.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Palette indices of the sprites.
enum : uint8_t { VACIO = 0, MADERA = 1, OSCURO = 2, METAL = 3, ROJO = 4, BLANCO = 5, VERDE = 6 };

demo::PaletaGRL Paleta()
{
    demo::PaletaGRL p{"OBJETOS", std::vector<uint8_t>(256 * 3, 0)};
    const uint8_t colores[][3] = {{0, 0, 0},     {150, 100, 50},  {60, 40, 20}, {120, 130, 140},
                                  {200, 30, 30}, {240, 240, 240}, {0, 140, 0}};
    for (size_t i = 0; i < sizeof colores / sizeof colores[0]; ++i)
        for (int c = 0; c < 3; ++c) p.rgb[3 * i + size_t(c)] = colores[i][c];
    return p;
}

// A sprite of the size, filled by the function of (x, y), with its hot spot at the bottom centre.
template <class Pixel>
demo::ImagenGRL Sprite(const std::string& nombre, int32_t ancho, int32_t alto, Pixel pixel)
{
    demo::ImagenGRL im;
    im.nombre = nombre;
    im.ancho = ancho;
    im.alto = alto;
    im.hotX = ancho / 2;
    im.hotY = alto - 1;
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x) im.indices.push_back(pixel(x, y));
    return im;
}

std::vector<demo::ImagenGRL> Imagenes()
{
    std::vector<demo::ImagenGRL> v;
    v.push_back(Sprite("CAJA", 24, 20, [](int32_t x, int32_t y) -> uint8_t {
        const bool borde = x == 0 || y == 0 || x == 23 || y == 19 || x == y || x == 23 - y;
        return borde ? OSCURO : MADERA;
    }));
    v.push_back(Sprite("BARRIL", 14, 20, [](int32_t x, int32_t y) -> uint8_t {
        if ((x == 0 || x == 13) && (y == 0 || y == 19)) return VACIO;
        return y == 4 || y == 15 ? OSCURO : METAL;
    }));
    v.push_back(
        Sprite("PISTOLA", 10, 6, [](int32_t x, int32_t y) -> uint8_t { return y < 3 || x < 3 ? OSCURO : VACIO; }));
    v.push_back(Sprite("BOTIQUIN", 10, 8, [](int32_t x, int32_t y) -> uint8_t {
        return (x == 4 || x == 5) && y > 1 && y < 7 ? ROJO : (y == 3 || y == 4) && x > 1 && x < 8 ? ROJO : BLANCO;
    }));
    // A dug pit trap: a dark hollow on the floor; a trip wire's stake: a thin wooden peg.
    v.push_back(Sprite("HOYO", 24, 12, [](int32_t x, int32_t y) -> uint8_t {
        const int32_t dx = 2 * x - 23, dy = 4 * y - 22;
        return dx * dx + dy * dy <= 23 * 23 ? OSCURO : VACIO;
    }));
    v.push_back(Sprite("PIQUETA", 3, 14, [](int32_t, int32_t y) -> uint8_t { return y == 0 ? OSCURO : MADERA; }));
    // The smoke canister set down by a smoke bomb: a small grey can with a dark cap.
    v.push_back(Sprite("BOMBAHUMO", 6, 9, [](int32_t, int32_t y) -> uint8_t { return y < 2 ? OSCURO : METAL; }));
    // A bush to hide behind: a round green shrub with darker leaves.
    v.push_back(Sprite("ARBUSTO", 28, 22, [](int32_t x, int32_t y) -> uint8_t {
        const int32_t dx = 2 * x - 27, dy = 2 * y - 23;
        if (dx * dx + dy * dy > 27 * 27) return VACIO;
        return (x + 2 * y) % 7 == 0 ? OSCURO : VERDE;
    }));
    // The plumb line's ground marker: a green ring on the floor, pulsing between two sizes.
    for (const int32_t radio : {5, 3}) {
        v.push_back(Sprite(radio == 5 ? "LPBASE_A" : "LPBASE_B", 12, 6, [radio](int32_t x, int32_t y) -> uint8_t {
            const int32_t dx = 2 * x - 11, dy = 4 * y - 10;
            const int32_t d2 = dx * dx + dy * dy;
            return d2 <= 4 * radio * radio && d2 >= 4 * (radio - 2) * (radio - 2) ? VERDE : VACIO;
        }));
    }
    return v;
}

struct Conjunto {
    const char* nombre;
    const char* frames;
};

const Conjunto kConjuntos[] = {
    {"CAJA", "( CAJA )"},
    {"BARRIL", "( BARRIL )"},
    {"PISTOLA", "( PISTOLA )"},
    {"BOTIQUIN", "( BOTIQUIN )"},
    {"LPBASE.AN2", "( LPBASE_A LPBASE_B )"},
    {"HOYO.AN2", "( HOYO )"},
    {"PIQUETA.AN2", "( PIQUETA )"},
    {"BOMBAHUMO.AN2", "( BOMBAHUMO )"},
    {"ARBUSTO", "( ARBUSTO )"},
};

int EscribeObjetosMundo(const std::filesystem::path& instalacion)
{
    std::string error;
    if (!demo::EscribeGRL(instalacion / "DATA" / "ANIMS" / "GRL" / "OBJETOSMUNDO.GRL", Imagenes(), {Paleta()},
                          &error)) {
        std::fprintf(stderr, "OBJETOSMUNDO.GRL: %s\n", error.c_str());
        return 1;
    }
    for (const Conjunto& c : kConjuntos) {
        const std::string texto = std::string("[ .LIBRERIA OBJETOSMUNDO.GRL .VELAVANCE 1 .SECUENCIAS (\r\n") +
                                  "  [ .NOMBRE a_QUIETO .FRAMES ( " + c.frames + " ) ] ) ]\r\n";
        if (!demo::GuardaBytes(instalacion / "DATA" / "ANIMS" / c.nombre, texto, &error)) {
            std::fprintf(stderr, "%s: %s\n", c.nombre, error.c_str());
            return 1;
        }
    }
    // Read back as the game reads them.
    SistemaFicheros sistema;
    sistema.Inicializa((instalacion.string() + "/").c_str());
    SistemaFicheros* anteriorSistema = g_SistemaFicheros;
    g_SistemaFicheros = &sistema;
    GestorFicherosDatos gestor;
    gestor.Inicializa();
    GestorFicherosDatos* anteriorGestor = g_GestorFicherosDatos;
    g_GestorFicherosDatos = &gestor;
    int fallo = 0;
    {
        ListaLibreriasGraficas cache;
        cache.Inicia();
        ConjuntoLibreriasSecuencias conjuntos{&cache};
        conjuntos.Inicia();
        for (const Conjunto& c : kConjuntos) {
            LibreriaSecuencias* l = conjuntos.GetLibreria(c.nombre);
            if (l == nullptr || l->GetNumSecuencias() != 1) {
                std::fprintf(stderr, "the graphic set %s does not load\n", c.nombre);
                fallo = 1;
            }
        }
        conjuntos.Libera();
        cache.Libera();
    }
    g_GestorFicherosDatos = anteriorGestor;
    g_SistemaFicheros = anteriorSistema;
    sistema.Libera();
    return fallo;
}

const demo::RegistroEscritorDemo kRegistroObjetosMundo("OBJETOSMUNDO.GRL and the placed objects' graphic sets", 220,
                                                       &EscribeObjetosMundo);

}  // namespace
