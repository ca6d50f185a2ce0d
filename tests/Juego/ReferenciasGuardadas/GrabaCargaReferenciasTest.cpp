// Every field routine, those of references between the game's objects among them, round trips
// through a memory stream against a small fake world, refuses a payload cut anywhere, and stores
// the layout the save format gives.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comun/GrabaEnMemoria.h"
#include "base/ArrayPuntos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/ReferenciasGuardadas/GrabaCargaMundoFalso.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Every kind of field a serialise operation may hold.
struct Campos {
    int8_t i8 = 0;
    uint16_t u16 = 0;
    int32_t i32 = 0;
    uint32_t u32 = 0;
    int64_t i64 = 0;
    float f = 0;
    double d = 0;
    bool b = false;
    Vector3D v;
    uint8_t bytes[7] = {};
    char cadena[16] = {};
    char nombre[32] = {};
    char* dinamica = nullptr;
    Bicho* bicho = nullptr;
    Ente* ente = nullptr;
    Area* area = nullptr;
    PosicionNombrada* posicion = nullptr;
    Luz* luz = nullptr;
    Ruta* ruta = nullptr;
    Cable* cable = nullptr;
    Ente* entePorBicho = nullptr;
    Dummy* dummy = nullptr;
    ScriptEvento* script = nullptr;
    ParedGolpeableDatos* pared = nullptr;
    ObjetoEfecto* efecto = nullptr;
    Ruido* ruido = nullptr;
    DescripcionFachada* fachada = nullptr;
    PathTool* pathTool = nullptr;
    CableDinamico* cableDin = nullptr;
    PoligonoMapa* poligono = nullptr;
    TramoPoligono* tramo = nullptr;
    Vector3D posMundo;
    PoligonoMapa* poligonoPos = nullptr;
    NodoGrafoRailes* nodo = nullptr;
    AristaGrafoRailes* arista = nullptr;
    PoligonoConDatosExtra conDatos;
    ArrayPuntos pares;
    EnlaceLista refBicho;
    EnlaceLista refEnte;
    Ente* enteDeBicho = nullptr;

    ~Campos() { LiberaCadenaDinamica(dinamica); }
};

void Llena(Campos& c, MundoFalso& m)
{
    c.i8 = -5;
    c.u16 = 0xBEEF;
    c.i32 = -123456;
    c.u32 = 0xDEADBEEF;
    c.i64 = -0x123456789ALL;
    c.f = 3.25f;
    c.d = -1e300;
    c.b = true;
    c.v = {1.5f, -2.5f, 8.0f};
    for (int i = 0; i < 7; ++i) c.bytes[i] = static_cast<uint8_t>(i * 37);
    std::strcpy(c.cadena, "granada");
    std::strcpy(c.nombre, "Comandante");
    c.dinamica = new char[8];
    std::strcpy(c.dinamica, "alarma");
    c.bicho = m.bichos[1].get();
    c.ente = m.entes[1].get();
    c.area = &m.areas[1];
    c.posicion = &m.posiciones[1];
    c.luz = &m.luces[0];
    c.ruta = &m.rutas[0];
    c.cable = &m.cables[0];
    c.entePorBicho = m.entes[1].get();
    c.dummy = &m.dummies[1];
    c.script = &m.scripts[0];
    c.pared = &m.paredes[1];
    c.efecto = &m.efectos[1];
    c.ruido = &m.ruidos[1];
    c.fachada = &m.fachadas[0];
    c.pathTool = &m.pathTools[2];
    c.cableDin = &m.cablesDin[0];
    c.poligono = &m.poligonos[1][3];
    c.tramo = &m.poligonos[0][2].tramos[1];
    c.posMundo = {10, 20, 30};
    c.poligonoPos = &m.poligonos[0][1];
    c.nodo = &m.grafos[1].nodos[1];
    c.arista = &m.grafos[1].aristas[0];
    c.conDatos.valor = 1;
    c.conDatos.poligono = &m.poligonos[1][0];
    c.conDatos.dato1 = 2;
    c.conDatos.dato2 = 3;
    c.conDatos.marca = 4;
    c.conDatos.dato3 = 5;
    c.conDatos.punto = {6, 7, 8};
    c.conDatos.tramo = &m.poligonos[1][1].tramos[2];
    c.conDatos.datoExtra = 9;
    c.conDatos.puntoExtra = {10, 11, 12};
    c.pares.Redimensiona(3);
    for (uint32_t i = 0; i < 3; ++i) c.pares.puntos[i] = {static_cast<float>(i), -static_cast<float>(i)};
    c.refBicho.Enlaza(m.bichos[2].get());
    c.refEnte.Enlaza(m.entes[0].get());
    c.enteDeBicho = m.entes[0].get();
}

struct CasoCampo {
    const char* nombre;
    std::function<int32_t(int32_t, FlujoGrabaCarga*, Campos&)> serializa;
    std::function<bool(const Campos&, const Campos&)> iguales;
};

bool MismoVector(const Vector3D& a, const Vector3D& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

const std::vector<CasoCampo>& Casos()
{
    static const std::vector<CasoCampo> casos = {
        {"enteros",
         [](int32_t d, FlujoGrabaCarga* f, Campos& c) {
             return GrabaCargaValor(d, &c.i8, f) | GrabaCargaValor(d, &c.u16, f) | GrabaCargaValor(d, &c.i32, f) |
                    GrabaCargaValor(d, &c.u32, f) | GrabaCargaValor(d, &c.i64, f);
         },
         [](const Campos& a, const Campos& b) {
             return a.i8 == b.i8 && a.u16 == b.u16 && a.i32 == b.i32 && a.u32 == b.u32 && a.i64 == b.i64;
         }},
        {"reales_y_flag",
         [](int32_t d, FlujoGrabaCarga* f, Campos& c) {
             return GrabaCargaValor(d, &c.f, f) | GrabaCargaValor(d, &c.d, f) | GrabaCargaValor(d, &c.b, f) |
                    GrabaCargaVector(d, &c.v, f);
         },
         [](const Campos& a, const Campos& b) {
             return a.f == b.f && a.d == b.d && a.b == b.b && MismoVector(a.v, b.v);
         }},
        {"bytes", [](int32_t d, FlujoGrabaCarga* f, Campos& c) { return GrabaCargaBytes(f, d, c.bytes, 7); },
         [](const Campos& a, const Campos& b) { return std::memcmp(a.bytes, b.bytes, 7) == 0; }},
        {"cadena", [](int32_t d, FlujoGrabaCarga* f, Campos& c) { return GrabaCargaCadena(d, c.cadena, 16, f); },
         [](const Campos& a, const Campos& b) { return std::strcmp(a.cadena, b.cadena) == 0; }},
        {"nombre", [](int32_t d, FlujoGrabaCarga* f, Campos& c) { return GrabaCargaNombre(d, c.nombre, f); },
         [](const Campos& a, const Campos& b) { return std::strcmp(a.nombre, b.nombre) == 0; }},
        {"dinamica",
         [](int32_t d, FlujoGrabaCarga* f, Campos& c) { return GrabaCargaCadenaDinamica(d, &c.dinamica, f); },
         [](const Campos& a, const Campos& b) { return std::strcmp(a.dinamica, b.dinamica) == 0; }},
        {"por_nombre",
         [](int32_t d, FlujoGrabaCarga* f, Campos& c) {
             return GrabaCargaBicho(d, &c.bicho, f) | GrabaCargaEnte(d, &c.ente, f) | GrabaCargaArea(d, &c.area, f) |
                    GrabaCargaObjetoPorNombre(d, &c.posicion, f) | GrabaCargaLuz(d, &c.luz, f) |
                    GrabaCargaRuta(d, &c.ruta, f);
         },
         [](const Campos& a, const Campos& b) {
             return a.bicho == b.bicho && a.ente == b.ente && a.area == b.area && a.posicion == b.posicion &&
                    a.luz == b.luz && a.ruta == b.ruta;
         }},
        {"con_marca",
         [](int32_t d, FlujoGrabaCarga* f, Campos& c) {
             return GrabaCargaPunteroCable(d, &c.cable, f) | GrabaCargaPunteroEnte(d, &c.entePorBicho, f) |
                    GrabaCargaPunteroDummy(d, &c.dummy, f) | GrabaCargaPunteroScriptEvento(d, &c.script, f) |
                    GrabaCargaPunteroParedGolpeable(d, &c.pared, f);
         },
         [](const Campos& a, const Campos& b) {
             return a.cable == b.cable && a.entePorBicho == b.entePorBicho && a.dummy == b.dummy &&
                    a.script == b.script && a.pared == b.pared;
         }},
        {"por_clave",
         [](int32_t d, FlujoGrabaCarga* f, Campos& c) {
             return GrabaCargaPunteroObjetoEfecto(d, &c.efecto, f) | GrabaCargaIndiceRuido(d, &c.ruido, f) |
                    GrabaCargaPunteroDescripcionFachada(d, &c.fachada, f) |
                    GrabaCargaPunteroPathTool(d, &c.pathTool, f) | GrabaCargaPunteroCableDinamico(d, &c.cableDin, f);
         },
         [](const Campos& a, const Campos& b) {
             return a.efecto == b.efecto && a.ruido == b.ruido && a.fachada == b.fachada && a.pathTool == b.pathTool &&
                    a.cableDin == b.cableDin;
         }},
        {"geometria",
         [](int32_t d, FlujoGrabaCarga* f, Campos& c) {
             return GrabaCargaPoligono(d, &c.poligono, f) | GrabaCargaTramo(d, &c.tramo, f) |
                    GrabaCargaPosMundo(d, &c.posMundo, &c.poligonoPos, f);
         },
         [](const Campos& a, const Campos& b) {
             return a.poligono == b.poligono && a.tramo == b.tramo && MismoVector(a.posMundo, b.posMundo) &&
                    a.poligonoPos == b.poligonoPos;
         }},
        {"grafos",
         [](int32_t d, FlujoGrabaCarga* f, Campos& c) {
             return GrabaCargaNodoGrafo(d, &c.nodo, f) | GrabaCargaElementoGrafo(d, &c.arista, f);
         },
         [](const Campos& a, const Campos& b) { return a.nodo == b.nodo && a.arista == b.arista; }},
        {"poligono_con_datos",
         [](int32_t d, FlujoGrabaCarga* f, Campos& c) { return GrabaCargaPoligonoConDatosExtra(d, &c.conDatos, f); },
         [](const Campos& a, const Campos& b) {
             const auto &x = a.conDatos, &y = b.conDatos;
             return x.valor == y.valor && x.poligono == y.poligono && x.dato1 == y.dato1 && x.dato2 == y.dato2 &&
                    x.marca == y.marca && x.dato3 == y.dato3 && MismoVector(x.punto, y.punto) && x.tramo == y.tramo &&
                    x.datoExtra == y.datoExtra && MismoVector(x.puntoExtra, y.puntoExtra);
         }},
        {"pares", [](int32_t d, FlujoGrabaCarga* f, Campos& c) { return GrabaCargaParesEnteros(d, &c.pares, f); },
         [](const Campos& a, const Campos& b) {
             if (a.pares.cuenta != b.pares.cuenta) return false;
             for (uint32_t i = 0; i < a.pares.cuenta; ++i)
                 if (!(a.pares.puntos[i] == b.pares.puntos[i])) return false;
             return true;
         }},
        {"referencias",
         [](int32_t d, FlujoGrabaCarga* f, Campos& c) {
             return GrabaCargaReferenciaBicho(d, &c.refBicho, f) | GrabaCargaReferenciaEnte(d, &c.refEnte, f) |
                    GrabaCargaPunteroEnteDeBicho(d, &c.enteDeBicho, f);
         },
         [](const Campos& a, const Campos& b) {
             return a.refBicho.GetObjetivo() == b.refBicho.GetObjetivo() &&
                    a.refEnte.GetObjetivo() == b.refEnte.GetObjetivo() && a.enteDeBicho == b.enteDeBicho;
         }},
    };
    return casos;
}

// The bytes a save writes (a save that fails is a test failure).
Bytes Graba(const std::function<int32_t(FlujoGrabaCarga*)>& serializa)
{
    return GrabaEnMemoria([&](int32_t, FlujoGrabaCarga* flujo) { return serializa(flujo); });
}

}  // namespace

class GrabaCargaCampos : public ::testing::Test {
protected:
    MundoFalso mundo;
    InstalaMundoFalso instala{mundo};
};

TEST_F(GrabaCargaCampos, CadaRutinaVuelveIgualPorUnFlujoDeMemoria)
{
    for (const CasoCampo& caso : Casos()) {
        SCOPED_TRACE(caso.nombre);
        Campos original;
        Llena(original, mundo);
        const Bytes b = Graba([&](FlujoGrabaCarga* f) { return caso.serializa(GRABA, f, original); });
        FlujoLecturaMemoria r;
        r.SetDatos(b.data(), static_cast<uint32_t>(b.size()));
        Campos cargado;
        ASSERT_EQ(caso.serializa(CARGA, &r, cargado), 0);
        EXPECT_TRUE(caso.iguales(original, cargado));
        EXPECT_EQ(r.GetRestantes(), 0u) << "a load reads exactly what the save wrote";
    }
}

TEST_F(GrabaCargaCampos, LosPunterosNulosVuelvenNulos)
{
    for (const CasoCampo& caso : Casos()) {
        SCOPED_TRACE(caso.nombre);
        Campos vacio;
        if (std::string(caso.nombre) == "pares") continue;  // an empty array is refused on save; see its own test
        const Bytes b = Graba([&](FlujoGrabaCarga* f) { return caso.serializa(GRABA, f, vacio); });
        FlujoLecturaMemoria r;
        r.SetDatos(b.data(), static_cast<uint32_t>(b.size()));
        Campos cargado;
        Llena(cargado, mundo);
        ASSERT_EQ(caso.serializa(CARGA, &r, cargado), 0);
        const std::string n = caso.nombre;
        if (n == "por_nombre" || n == "con_marca" || n == "geometria" || n == "grafos" || n == "referencias") {
            // Everything becomes null, except what a "none" leaves as it was: a breakable wall
            // with mark 0 and a graph edge saved as -1.
            Campos lleno;
            Llena(lleno, mundo);
            Campos esperado;
            esperado.pared = lleno.pared;
            esperado.arista = lleno.arista;
            EXPECT_TRUE(caso.iguales(esperado, cargado));
        }
    }
}

TEST_F(GrabaCargaCampos, UnaCargaCortadaFallaSinSalirseDelCampo)
{
    for (const CasoCampo& caso : Casos()) {
        SCOPED_TRACE(caso.nombre);
        Campos original;
        Llena(original, mundo);
        const Bytes b = Graba([&](FlujoGrabaCarga* f) { return caso.serializa(GRABA, f, original); });
        for (size_t corte = 0; corte < b.size(); ++corte) {
            FlujoLecturaMemoria r;
            r.SetDatos(b.data(), static_cast<uint32_t>(corte));
            Campos cargado;
            EXPECT_NE(caso.serializa(CARGA, &r, cargado), 0) << "cut at " << corte;
        }
    }
}

TEST_F(GrabaCargaCampos, MarcasClavesYNombresQueNoSeEncuentran)
{
    // Presence mark 0 reads nothing further.
    Cable* cable = nullptr;
    EXPECT_EQ(Graba([&](FlujoGrabaCarga* s) { return GrabaCargaPunteroCable(GRABA, &cable, s); }), Bytes{0});
    // A mark other than 0 or 1 is damage.
    FlujoLecturaMemoria r;
    const uint8_t dos[] = {2, 1, 0, 0, 0, 0};
    r.SetDatos(dos, sizeof dos);
    EXPECT_NE(GrabaCargaPunteroCable(CARGA, &cable, &r), 0);

    // A null polygon saves -1, -1; -1 in either loads null.
    PoligonoMapa* p = nullptr;
    EXPECT_EQ(Graba([&](FlujoGrabaCarga* s) { return GrabaCargaPoligono(GRABA, &p, s); }), Bytes(8, 0xFF));
    int32_t medio[2] = {2, -1};
    const Bytes mb = Graba([&](FlujoGrabaCarga* s) {
        return GrabaCargaValor(GRABA, &medio[0], s) | GrabaCargaValor(GRABA, &medio[1], s);
    });
    r.SetDatos(mb.data(), 8);
    p = &mundo.poligonos[0][0];
    ASSERT_EQ(GrabaCargaPoligono(CARGA, &p, &r), 0);
    EXPECT_EQ(p, nullptr);

    // A name the world no longer has loads as null and succeeds.
    Area* area = &mundo.areas[0];
    const Bytes ab = Graba([&](FlujoGrabaCarga* s) { return GrabaCargaArea(GRABA, &area, s); });
    mundo.areas[0].nombre = "Derribado";
    r.SetDatos(ab.data(), static_cast<uint32_t>(ab.size()));
    ASSERT_EQ(GrabaCargaArea(CARGA, &area, &r), 0);
    EXPECT_EQ(area, nullptr);

    // Keys that must be found fail when they are not; -1 leaves the field as it was.
    DescripcionFachada* fachada = &mundo.fachadas[0];
    const Bytes fb = Graba([&](FlujoGrabaCarga* s) { return GrabaCargaPunteroDescripcionFachada(GRABA, &fachada, s); });
    mundo.fachadas[0].clave = 8;
    r.SetDatos(fb.data(), static_cast<uint32_t>(fb.size()));
    EXPECT_EQ(GrabaCargaPunteroDescripcionFachada(CARGA, &fachada, &r), 1);
    PathTool* herramienta = &mundo.pathTools[0];
    const uint8_t menosUno[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    r.SetDatos(menosUno, 4);
    ASSERT_EQ(GrabaCargaPunteroPathTool(CARGA, &herramienta, &r), 0);
    EXPECT_EQ(herramienta, &mundo.pathTools[0]);
    const uint8_t nueve[4] = {9, 0, 0, 0};
    r.SetDatos(nueve, 4);
    EXPECT_EQ(GrabaCargaPunteroPathTool(CARGA, &herramienta, &r), 1);
}

TEST_F(GrabaCargaCampos, SinGeometriaNiGrafosLasReferenciasSonNulas)
{
    PoligonoMapa* p = &mundo.poligonos[1][1];
    NodoGrafoRailes* nodo = &mundo.grafos[0].nodos[0];
    mundo.conGeometria = false;
    mundo.conGrafos = false;
    EXPECT_EQ(Graba([&](FlujoGrabaCarga* s) {
                  return GrabaCargaPoligono(GRABA, &p, s) | GrabaCargaNodoGrafo(GRABA, &nodo, s);
              }),
              Bytes(16, 0xFF));
}

TEST_F(GrabaCargaCampos, ReferenciaCargadaDejaSuObjetivoAnterior)
{
    EnlaceLista origen;
    origen.Enlaza(mundo.bichos[1].get());
    const Bytes b = Graba([&](FlujoGrabaCarga* s) { return GrabaCargaReferenciaBicho(GRABA, &origen, s); });
    EnlaceLista destino;
    destino.Enlaza(mundo.bichos[0].get());
    FlujoLecturaMemoria r;
    r.SetDatos(b.data(), static_cast<uint32_t>(b.size()));
    ASSERT_EQ(GrabaCargaReferenciaBicho(CARGA, &destino, &r), 0);
    EXPECT_EQ(destino.GetObjetivo(), mundo.bichos[1].get());
    // Its old target going away no longer touches it; its new one does.
    mundo.bichos[0]->DesenlazaReferencias();
    EXPECT_EQ(destino.GetObjetivo(), mundo.bichos[1].get());
    mundo.bichos[1]->DesenlazaReferencias();
    EXPECT_EQ(destino.GetObjetivo(), nullptr);
}
