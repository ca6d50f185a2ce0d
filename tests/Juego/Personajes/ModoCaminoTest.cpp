// What a player character's state adds to every walk it is asked for: whether it may run, its
// mobility class and its path options, and how a target in or out of water changes them.
#include <gtest/gtest.h>

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/ComporUsuario.h"

namespace {

class ComporSinPartes : public ComporUsuario {
public:
    explicit ComporSinPartes(Bicho* bicho) { dueno = bicho; }
    ~ComporSinPartes() override { dueno = nullptr; }
};

Bicho* s_lanchero = nullptr;

TEST(ModoCamino, TheCharactersStateSetsClassAndOptions)
{
    PoligonoMapa tierra, agua, orilla, submarino;
    agua.tipoTerreno = TERRENO_AGUA;
    orilla.tipoTerreno = TERRENO_ORILLA;
    submarino.tipoTerreno = TERRENO_SUBMARINO;
    struct Caso {
        const char* nombre;
        int32_t fisico;
        bool corre;
        bool saltaVallas, saltaAcantilados;
        bool detenido;  // held by a patrol
        PoligonoMapa* destino;
        int32_t clase;
        uint32_t opciones;
    };
    const Caso casos[] = {
        {"walking", FST_ANDANDO, false, true, true, false, &tierra, 0, 4360},
        {"running", FST_ANDANDO, true, false, false, false, &tierra, 0, 4360},
        {"running over fences", FST_ANDANDO, true, true, false, false, &tierra, 0, 4376},
        {"running over fences and cliffs", FST_ANDANDO, true, true, true, false, &tierra, 0, 4376 | 0x200},
        {"climbing", FST_ESCALANDO, false, false, false, false, &tierra, 0, 4360},
        {"on a rope", FST_EN_CUERDA_GARFIO, false, false, false, false, &tierra, 0, 4360},
        {"crouched", FST_AGACHADO, false, false, false, false, &tierra, 3, 4360},
        {"lying", FST_TUMBADO, false, false, false, false, &tierra, 3, 4360},
        {"carrying", FST_LLEVANDO_ALGO, false, false, false, false, &tierra, 0, 4096},
        {"diving", FST_BUCEANDO, false, false, false, false, &submarino, 1, 0x3000},
        {"swimming to water", FST_NADANDO, false, false, false, false, &agua, 2, 0},
        {"swimming to land", FST_NADANDO, false, false, false, false, &tierra, 4, 0},
        {"walking into water", FST_ANDANDO, false, false, false, false, &agua, 4, 4360 | 0x400},
        {"walking onto the shore", FST_ANDANDO, false, false, false, false, &orilla, 4, 4360 | 0x400},
        {"crouched into deep water", FST_AGACHADO, false, false, false, false, &submarino, 4, 4360 | 0x400},
        {"in a vehicle", FST_ENHABITACULO, false, false, false, false, &tierra, 0, 0},
        {"held by a patrol", FST_AGACHADO, true, true, true, true, &agua, 4, 75 | 0x400},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Bicho b;
        b.SetEstadoFisico(c.fisico);
        if (c.detenido) b.PonEstado(PALABRA_MARCADO, MARCADO_DETENIDO);
        ComporSinPartes compor(&b);
        compor.saltaVallas = c.saltaVallas ? 1 : 0;
        compor.saltaAcantilados = c.saltaAcantilados ? 1 : 0;
        int32_t clase = -1;
        uint32_t opciones = 0;
        compor.AjustaModoCamino({0.0f, 0.0f, 0.0f, c.destino}, c.corre, clase, opciones);
        EXPECT_EQ(clase, c.clase);
        EXPECT_EQ(opciones, c.opciones);
    }
}

// The boatman always plans with the special fences.
TEST(ModoCamino, TheBoatmanPlansWithSpecialFences)
{
    Bicho lanchero;
    s_lanchero = &lanchero;
    RellenaPlantilla(
        [](const char* nombre, int32_t) { return std::strcmp(nombre, "LANCHERO") == 0 ? s_lanchero : nullptr; });
    ComporSinPartes compor(&lanchero);
    PoligonoMapa tierra;
    int32_t clase = -1;
    uint32_t opciones = 0;
    compor.AjustaModoCamino({0.0f, 0.0f, 0.0f, &tierra}, false, clase, opciones);
    VaciaPlantilla();
    s_lanchero = nullptr;
    EXPECT_EQ(clase, 0);
    EXPECT_EQ(opciones, 4360u | 0x20u);
}

}  // namespace
