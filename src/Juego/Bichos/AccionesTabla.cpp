// The constant tables of the actions: one row per action as written in the design table, turned
// into `DescriptorAccion` records once. Checks: t distance when testing, x distance when
// executing, l line test, h raise target end, w target window check, z height-adjusted distance.
// Effects: S play actor sound, N emit actor noise, s play target sound, n emit target noise,
// m miss, b bullet mark, v from window, p object point target, q mark option, e explosion,
// f explosion effects, a always possible, o occupant as target, r approach offset, c firing
// sector check.
#include <array>
#include <cstddef>

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Plantilla.h"

namespace {

struct FilaAccion {
    int32_t alcance;
    int32_t impacto;
    const char* pruebas;
    int32_t linea;
    float altura;  // target-end height
    float apertura;  // window aperture
    float minimo;  // minimum distance
    float desplazamiento;  // approach offset
    const char* sonidoActor;
    const char* ruidoActor;
    const char* sonidoObjetivo;
    const char* ruidoObjetivo;
    const char* efectos;
    int32_t explosion;
    int32_t tamano;
};

constexpr const char* N = nullptr;

// clang-format off
constexpr FilaAccion FILAS[NUM_ACCIONES] = {
    /*  0 */ {0, 0, "txl", 1, 0, 0, 0, 0, "ARPN", "ARPN", N, N, "SN", 3, 2},
    /*  1 */ {0, 0, "txl", 1, 0, 0, 0, 0, "ARPN", "ARPN", N, N, "SNvq", 3, 2},
    /*  2 */ {1, 1, "txl", 1, 0, 0, 0, 0, "PIST", "DISP", N, "PING", "SNnbq", 3, 2},
    /*  3 */ {2, 6, "txl", 1, 0, 0, 0, 0, "DMEL", "DISP", N, "PING", "SNnbq", 3, 2},
    /*  4 */ {8, 7, "l", 1, 0, 0, 0, 0, "DTNK", "TANK", N, N, "SNq", 3, 2},
    /*  5 */ {3, 8, "tl", 1, 0, 0, 0, 0, N, N, "EXB2", "PING", "Nsnbqef", 7, 4},
    /*  6 */ {3, 8, "tl", 1, 0, 0, 0, 0, N, N, "EXB2", "PING", "Nsnbvqef", 7, 4},
    /*  7 */ {4, 4, "txlz", 1, 0, 0, 0, 0, "DRFS", "DISP", N, N, "Sbq", 3, 2},
    /*  8 */ {4, 4, "txlz", 1, 0, 0, 0, 0, "DRFS", "DISP", N, N, "Sbvq", 3, 2},
    /*  9 */ {5, 5, "txlz", 1, 0, 0, 0, 0, "DRFL", "DISP", N, "PING", "SNnbq", 3, 2},
    /* 10 */ {5, 5, "txlz", 1, 0, 0, 0, 0, "DRFL", "DISP", N, "PING", "SNnbvq", 3, 2},
    /* 11 */ {1, 1, "txl", 1, 0, 0, 0, 0, "PIST", "DISP", N, "PING", "SNnbvq", 3, 2},
    /* 12 */ {2, 6, "txl", 1, 0, 0, 0, 0, "DMEL", "DISP", N, "PING", "SNnbvq", 3, 2},
    /* 13 */ {15, 2, "txl", 1, 0, 0, 0, 0, N, N, N, N, "q", 3, 2},
    /* 14 */ {15, 2, "txl", 1, 0, 0, 0, 0, N, N, N, N, "vq", 3, 2},
    /* 15 */ {0, 0, "txl", 1, 0, 0, 0, 0, "ARPN", "ARPN", N, N, "SNp", 3, 2},
    /* 16 */ {0, 0, "txl", 1, 0, 0, 0, 0, "ARPN", "ARPN", N, N, "SNvp", 3, 2},
    /* 17 */ {3, 8, "tlw", 1, 0, 110, 0, 0, N, N, "EXB2", "PING", "Nsnbpqef", 7, 4},
    /* 18 */ {3, 8, "tlw", 1, 0, 110, 0, 0, N, N, "EXB2", "PING", "Nsnbvpqef", 7, 4},
    /* 19 */ {1, 1, "txlw", 1, 0, 110, 0, 0, "PIST", "DISP", N, "PING", "SNnbpq", 3, 2},
    /* 20 */ {2, 6, "txlw", 1, 0, 110, 0, 0, "DMEL", "DISP", N, "PING", "SNnbpq", 3, 2},
    /* 21 */ {8, 7, "lw", 1, 0, 110, 0, 0, "DTNK", "TANK", N, N, "SNpq", 3, 2},
    /* 22 */ {4, 4, "txlwz", 1, 0, 110, 0, 0, "DRFS", "DISP", N, N, "Sbpq", 3, 2},
    /* 23 */ {4, 4, "txlwz", 1, 0, 110, 0, 0, "DRFS", "DISP", N, N, "Sbvpq", 3, 2},
    /* 24 */ {5, 5, "txlwz", 1, 0, 110, 0, 0, "DRFL", "DISP", N, "PING", "SNnbpq", 3, 2},
    /* 25 */ {5, 5, "txlwz", 1, 0, 110, 0, 0, "DRFL", "DISP", N, "PING", "SNnbvpq", 3, 2},
    /* 26 */ {1, 1, "txlw", 1, 0, 110, 0, 0, "PIST", "DISP", N, "PING", "SNnbvpq", 3, 2},
    /* 27 */ {2, 6, "txlw", 1, 0, 110, 0, 0, "DMEL", "DISP", N, "PING", "SNnbvpq", 3, 2},
    /* 28 */ {15, 2, "txl", 1, 0, 0, 0, 0, N, N, N, N, "p", 3, 2},
    /* 29 */ {15, 2, "txl", 1, 0, 0, 0, 0, N, N, N, N, "vpq", 3, 2},
    /* 30 */ {0, 0, "txl", 1, 0, 0, 0, 0, "ARPN", "ARPN", N, N, "SN", 3, 2},
    /* 31 */ {0, 0, "txl", 1, 0, 0, 0, 0, "ARPN", "ARPN", N, N, "SNv", 3, 2},
    /* 32 */ {1, 1, "txl", 1, 0, 0, 0, 0, "PIST", "DISP", N, "PING", "SNnb", 3, 2},
    /* 33 */ {1, 1, "txl", 1, 0, 0, 0, 0, "PIST", "DISP", N, "PING", "SNnmb", 3, 2},
    /* 34 */ {2, 6, "txl", 1, 0, 0, 0, 0, "DMEL", "DISP", N, "PING", "SNnbq", 3, 2},
    /* 35 */ {12, 6, "txlh", 1, 15, 0, 25, 59.9f, "DMEP", "METE", N, N, "SNqrc", 3, 2},
    /* 36 */ {12, 6, "txlh", 1, 15, 0, 25, 59.9f, "DMEP", N, N, N, "Sqrc", 3, 2},
    /* 37 */ {14, 6, "", 1, 0, 0, 0, 62.29f, "DMEP", "METE", N, N, "SNqrc", 3, 2},
    /* 38 */ {14, 6, "", 1, 0, 0, 0, 62.29f, "DMEP", N, N, N, "Sqrc", 3, 2},
    /* 39 */ {13, 6, "h", 1, 15, 0, 0, 0, "DMEP", "METP", N, N, "SNq", 3, 2},
    /* 40 */ {8, 7, "txlh", 1, 15, 0, 0, 0, "DTNK", "TANK", N, N, "SNqo", 3, 2},
    /* 41 */ {9, 7, "txlh", 1, 15, 0, 75, 148.93f, "DTNK", "CANI", N, N, "SNqrc", 3, 2},
    /* 42 */ {10, 7, "txlh", 1, 15, 0, 0, 0, "DTNK", "CANI", N, N, "SNqc", 3, 2},
    /* 43 */ {11, 7, "", 1, 0, 0, 0, 79.73f, "DTNK", "CANI", N, N, "SNqrc", 3, 2},
    /* 44 */ {9, 7, "txlh", 1, 15, 0, 75, 148.93f, "DTNK", N, N, N, "Sqrc", 3, 2},
    /* 45 */ {10, 7, "txlh", 1, 15, 0, 0, 0, "DTNK", N, N, N, "Sqc", 3, 2},
    /* 46 */ {11, 7, "", 1, 0, 0, 0, 79.73f, "DTNK", N, N, N, "Sqrc", 3, 2},
    /* 47 */ {4, 4, "txlz", 1, 0, 0, 0, 0, "DRFS", "DISP", N, N, "Sb", 3, 2},
    /* 48 */ {4, 4, "txlz", 1, 0, 0, 0, 0, "DRFS", "DISP", N, N, "Smb", 3, 2},
    /* 49 */ {4, 4, "txlz", 1, 0, 0, 0, 0, "DRFS", "DISP", N, N, "Sbv", 3, 2},
    /* 50 */ {4, 4, "txlz", 1, 0, 0, 0, 0, "DRFS", "DISP", N, N, "Smbv", 3, 2},
    /* 51 */ {5, 5, "txlz", 1, 0, 0, 0, 0, "DRFL", "DISP", N, "PING", "SNnb", 3, 2},
    /* 52 */ {5, 5, "txlz", 1, 0, 0, 0, 0, "DRFL", "DISP", N, "PING", "SNnbv", 3, 2},
    /* 53 */ {5, 5, "txlz", 1, 0, 0, 0, 0, "DRFL", "DISP", N, "PING", "SNnmbv", 3, 2},
    /* 54 */ {1, 1, "txl", 1, 0, 0, 0, 0, "PIST", "DISP", N, "PING", "SNnbv", 3, 2},
    /* 55 */ {1, 1, "txl", 1, 0, 0, 0, 0, "PIST", "DISP", N, "PING", "SNnmbv", 3, 2},
    /* 56 */ {2, 6, "txl", 1, 0, 0, 0, 0, "DMEL", "DISP", N, "PING", "SNnbvq", 3, 2},
    /* 57 */ {6, 8, "txl", 2, 0, 0, 120, 0, N, N, "EXGR", "PING", "Nsnbqef", 4, 3},
    /* 58 */ {6, 8, "txl", 2, 0, 0, 120, 0, N, N, "EXGR", "PING", "Nsnbvqef", 4, 3},
    /* 59 */ {6, 8, "l", 2, 0, 0, 0, 0, N, N, "EXGR", "PING", "snbefa", 4, 3},
    /* 60 */ {3, 8, "tlh", 1, 15, 0, 0, 0, N, N, "EXB2", "PING", "Nsnbqef", 7, 4},
    /* 61 */ {3, 8, "tl", 1, 0, 0, 0, 0, N, N, "EXB2", "PING", "Nsnbvqef", 7, 4},
    /* 62 */ {15, 2, "txl", 1, 0, 0, 0, 0, N, N, N, N, "q", 3, 2},
    /* 63 */ {15, 2, "txl", 1, 0, 0, 0, 0, N, N, N, N, "vq", 3, 2},
    /* 64 */ {4, 4, "", 0, 0, 0, 0, 0, "DRFS", "DISP", N, N, "Sbqa", 3, 2},
    /* 65 */ {4, 4, "", 0, 0, 0, 0, 0, "DRFS", "DISP", N, N, "Sbpqa", 3, 2},
    /* 66 */ {4, 4, "", 0, 0, 0, 0, 0, "DRFS", "DISP", N, N, "Sba", 3, 2},
    /* 67 */ {7, 0, "txl", 2, 0, 0, 0, 0, N, N, N, "PING", "n", 3, 2},
    /* 68 */ {7, 0, "txl", 2, 0, 0, 0, 0, N, N, N, "PING", "nv", 3, 2},
    /* 69 */ {16, 0, "txl", 2, 0, 0, 0, 0, N, N, N, "PING", "n", 3, 2},
    /* 70 */ {1, 1, "", 0, 0, 0, 0, 0, "PIST", "DISP", N, "PING", "SNnbq", 3, 2},
    /* 71 */ {1, 1, "", 0, 0, 0, 0, 0, "PIST", "DISP", N, "PING", "SNnbvq", 3, 2},
    /* 72 */ {5, 5, "", 0, 0, 0, 0, 0, "DRFL", "DISP", N, "PING", "SNnbq", 3, 2},
    /* 73 */ {5, 5, "", 0, 0, 0, 0, 0, "DRFL", "DISP", N, "PING", "SNnbvq", 3, 2},
    /* 74 */ {1, 1, "", 0, 0, 0, 0, 0, "PIST", "DISP", N, "PING", "SNnb", 3, 2},
    /* 75 */ {1, 1, "", 0, 0, 0, 0, 0, "PIST", "DISP", N, "PING", "SNnmb", 3, 2},
    /* 76 */ {1, 1, "", 0, 0, 0, 0, 0, "PIST", "DISP", N, "PING", "SNnbv", 3, 2},
    /* 77 */ {1, 1, "", 0, 0, 0, 0, 0, "PIST", "DISP", N, "PING", "SNnmbv", 3, 2},
    /* 78 */ {5, 5, "", 0, 0, 0, 0, 0, "DRFL", "DISP", N, "PING", "SNnb", 3, 2},
    /* 79 */ {5, 5, "", 0, 0, 0, 0, 0, "DRFL", "DISP", N, "PING", "SNnmb", 3, 2},
    /* 80 */ {5, 5, "", 0, 0, 0, 0, 0, "DRFL", "DISP", N, "PING", "SNnbv", 3, 2},
    /* 81 */ {5, 5, "", 0, 0, 0, 0, 0, "DRFL", "DISP", N, "PING", "SNnmbv", 3, 2},
    /* 82 */ {6, 8, "l", 2, 0, 0, 0, 0, N, N, "EXGR", "PING", "snbqef", 4, 3},
};
// clang-format on

constexpr bool Tiene(const char* letras, char c)
{
    for (const char* p = letras; *p != '\0'; ++p) {
        if (*p == c) {
            return true;
        }
    }
    return false;
}

DescriptorAccion Construye(int32_t numero, const FilaAccion& f)
{
    DescriptorAccion d;
    d.numero = numero;
    d.tipoAlcance = f.alcance;
    d.plantillaImpacto = f.impacto;
    d.distanciaAlProbar = Tiene(f.pruebas, 't');
    d.distanciaAlEjecutar = Tiene(f.pruebas, 'x');
    d.pruebaLinea = Tiene(f.pruebas, 'l');
    d.elevaObjetivo = Tiene(f.pruebas, 'h');
    d.pruebaVentanaObjetivo = Tiene(f.pruebas, 'w');
    d.distanciaConAltura = Tiene(f.pruebas, 'z');
    d.tipoLinea = f.linea;
    d.alturaObjetivo = f.altura;
    d.factorAltura = d.distanciaConAltura ? -0.7f : 0.0f;
    d.aperturaVentana = f.apertura;
    d.distanciaMinima = f.minimo;
    d.sonidoActor = f.sonidoActor;
    d.ruidoActor = f.ruidoActor;
    d.sonidoObjetivo = f.sonidoObjetivo;
    d.ruidoObjetivo = f.ruidoObjetivo;
    d.suenaActor = Tiene(f.efectos, 'S');
    d.ruidoEnActor = Tiene(f.efectos, 'N');
    d.suenaObjetivo = Tiene(f.efectos, 's');
    d.ruidoEnObjetivo = Tiene(f.efectos, 'n');
    d.fallo = Tiene(f.efectos, 'm');
    d.marcaBala = Tiene(f.efectos, 'b');
    d.desdeVentana = Tiene(f.efectos, 'v');
    d.puntoDeObjeto = Tiene(f.efectos, 'p');
    d.opcionMarca = Tiene(f.efectos, 'q');
    d.explosion = Tiene(f.efectos, 'e');
    d.efectosExplosion = Tiene(f.efectos, 'f');
    d.siemprePosible = Tiene(f.efectos, 'a');
    d.ocupanteComoObjetivo = Tiene(f.efectos, 'o');
    d.conDesplazamiento = Tiene(f.efectos, 'r');
    d.desplazamiento = f.desplazamiento;
    d.pruebaSectorDisparo = Tiene(f.efectos, 'c');
    d.tipoExplosion = f.explosion;
    d.tamanoEfecto = f.tamano;
    return d;
}

const std::array<DescriptorAccion, NUM_ACCIONES>& Tabla()
{
    static const std::array<DescriptorAccion, NUM_ACCIONES> tabla = [] {
        std::array<DescriptorAccion, NUM_ACCIONES> t{};
        for (int32_t i = 0; i < NUM_ACCIONES; ++i) {
            t[static_cast<std::size_t>(i)] = Construye(i, FILAS[i]);
        }
        return t;
    }();
    return tabla;
}

// Reach rows: for each kind, the values of class 0, class 2 and the other classes 1, 3 to 7,
// each easy / normal / hard. Class 8 is 0 everywhere.
struct FilaAlcance {
    float clase0[3];
    float clase2[3];
    float otras[3];
};

constexpr FilaAlcance ALCANCES[NUM_TIPOS_ALCANCE] = {
    /*  0 */ {{250, 250, 250}, {250, 250, 250}, {250, 250, 250}},
    /*  1 */ {{200, 200, 200}, {125, 125, 125}, {250, 250, 250}},
    /*  2 */ {{200, 200, 200}, {125, 125, 125}, {250, 250, 250}},
    /*  3 */ {{800, 800, 800}, {800, 800, 800}, {800, 800, 800}},
    /*  4 */ {{1035, 1035, 1035}, {1035, 1035, 1035}, {1035, 1035, 1035}},
    /*  5 */ {{413, 331.2f, 276}, {285.5f, 207, 172.5f}, {517, 414, 345}},
    /*  6 */ {{510, 331.5f, 255}, {510, 331.5f, 255}, {510, 331.5f, 255}},
    /*  7 */ {{400, 300, 200}, {400, 300, 200}, {400, 300, 200}},
    /*  8 */ {{600, 600, 600}, {600, 600, 600}, {600, 600, 600}},
    /*  9 */ {{1200, 1200, 1200}, {1200, 1200, 1200}, {1200, 1200, 1200}},
    /* 10 */ {{600, 600, 600}, {600, 600, 600}, {600, 600, 600}},
    /* 11 */ {{1200, 1200, 1200}, {1200, 1200, 1200}, {1200, 1200, 1200}},
    /* 12 */ {{400, 400, 400}, {400, 400, 400}, {400, 400, 400}},
    /* 13 */ {{400, 400, 400}, {400, 400, 400}, {400, 400, 400}},
    /* 14 */ {{400, 400, 400}, {400, 400, 400}, {400, 400, 400}},
    /* 15 */ {{200, 200, 200}, {125, 125, 125}, {250, 250, 250}},
    /* 16 */ {{510, 331.5f, 255}, {510, 331.5f, 255}, {510, 331.5f, 255}},
};

struct ParClase {
    int32_t identidad;
    int32_t clase;
};

constexpr ParClase CLASES_ALIADO[9] = {
    {ALIADO_COMANDO, 0},  {ALIADO_FRANCOTIRADOR, 4}, {ALIADO_CONDUCTOR, 3}, {ALIADO_ARTIFICIERO, 1}, {ALIADO_ESPIA, 7},
    {ALIADO_LANCHERO, 6}, {ALIADO_MIRELDA, 5},       {ALIADO_RATERO, 2},    {ALIADO_CHUSMA, 8},
};

}  // namespace

const DescriptorAccion& GetDescriptorAccion(int32_t accion)
{
    const auto& t = Tabla();
    return (accion >= 0 && accion < NUM_ACCIONES) ? t[static_cast<std::size_t>(accion)] : t[0];
}

float GetAlcanceTabla(int32_t tipo, int32_t clase, int32_t dificultad)
{
    if (tipo < 0 || tipo >= NUM_TIPOS_ALCANCE || clase < 0 || clase >= NUM_CLASES_ACCION || dificultad < 0 ||
        dificultad > 2) {
        return 0.0f;
    }
    const FilaAlcance& f = ALCANCES[tipo];
    switch (clase) {
    case 0: return f.clase0[dificultad];
    case 2: return f.clase2[dificultad];
    case CLASE_ACCION_SIN_ALCANCE: return 0.0f;
    default: return f.otras[dificultad];
    }
}

int32_t GetParamAccionAliado(int32_t identidad)
{
    for (const ParClase& p : CLASES_ALIADO) {
        if (p.identidad == identidad) {
            return p.clase;
        }
    }
    return 0;
}
