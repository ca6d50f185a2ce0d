// Facade descriptions read from data, linked, grouped and saved; their facade maps (the
// coordinates, rectangles, detours and probes); the climbing queries; the facade zone and wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/AyudasMapa.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/Fachada.h"
#include "Juego/Mapa/FormaFachada.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Registros/Registros.h"

namespace {

using namespace prueba_mapa;

// The world as the facades see it: two scenarios, named bichos, facades by id, a frame stamp.
struct MundoFachadas : ServiciosFachada {
    std::map<std::string, Bicho*> bichos;
    std::vector<DescripcionFachada*> fachadas;
    int32_t marcaFrame = 1;
    std::vector<std::string> avisadas;
    int32_t GetNumEscenario(const char* n) override
    {
        return std::string(n) == "CALLE" ? 0 : std::string(n) == "PATIO" ? 1 : -1;
    }
    Bicho* BuscaBicho(const char* n, bool) override
    {
        auto it = bichos.find(n);
        return it != bichos.end() ? it->second : nullptr;
    }
    DescripcionFachada* BuscaDescripcionFachada(int32_t id) override
    {
        for (DescripcionFachada* d : fachadas) {
            if (d->id == id) return d;
        }
        return nullptr;
    }
    int32_t GetMarcaFrame() override { return marcaFrame; }
};

class Fachadas : public ::testing::Test {
protected:
    void SetUp() override { SetServiciosFachada(&mundo); }
    void TearDown() override { SetServiciosFachada(nullptr); }

    // A facade in CALLE with the base from l to r, 200 high, and the given extra keys.
    DescripcionFachada* Nueva(int32_t id, const std::string& l, const std::string& r, const std::string& izq = "",
                              const std::string& der = "", const std::string& resto = "")
    {
        const std::string texto = "[ .ID " + std::to_string(id) + " .ESC CALLE .BASE [ .BASEIZQ ( " + l +
                                  " ) .BASEDER ( " + r + " ) ] .LADOIZQ [ .ALTURAREAL 200 " + izq +
                                  " ] .LADODER [ .ALTURAREAL 200 " + der + " ] " + resto + " ]";
        auto d = std::make_unique<DescripcionFachada>();
        EXPECT_EQ(d->Lee(Datos(texto).Raiz()), 0) << texto;
        mundo.fachadas.push_back(d.get());
        propias.push_back(std::move(d));
        return mundo.fachadas.back();
    }
    static std::string Conexion(int32_t id) { return ".CONEXIONES ( [ .FACHADA " + std::to_string(id) + " ] )"; }
    void Prepara()
    {
        for (DescripcionFachada* d : mundo.fachadas) d->EnlazaConexiones();
        for (DescripcionFachada* d : mundo.fachadas) d->PreparaTrasCarga();
        ++mundo.marcaFrame;
        AgrupaFachadas(mundo.fachadas.data(), static_cast<int32_t>(mundo.fachadas.size()));
    }

    MundoFachadas mundo;
    std::vector<std::unique_ptr<DescripcionFachada>> propias;
};

TEST_F(Fachadas, ReadingTheOutlineFlagsAndElements)
{
    Bicho valla;
    mundo.bichos["VALLA1"] = &valla;
    DescripcionFachada* d =
        Nueva(7, "0 0 0", "100 0 10", "", "",
              ".PUNTOS_INTERMEDIOS ( ( 70 0 250 ) ( 30 0 250 ) ) .FLAGS ( ESCALABLE crampeable BASE_INACCESIBLE ) "
              ".ZONASELCRECE 1 .ELEMENTOS_SOBRE_FACHADA ( [ .ELEMENTO VALLA1 .TIPO VALLA .ARISTA 2 ] "
              "[ .TIPO SALIDA .ARISTA 4 ] )");
    EXPECT_TRUE(d->IsValida());
    EXPECT_EQ(d->id, 7);
    EXPECT_EQ(d->escenario, 0);
    ASSERT_EQ(d->GetNumPuntos(), 6);
    // Base-left, base-right, top-right, the intermediate points in order, top-left.
    EXPECT_EQ(d->puntos[2].v[2], 210.0f);
    EXPECT_EQ(d->puntos[3].v[0], 70.0f);
    EXPECT_EQ(d->puntos[4].v[0], 30.0f);
    EXPECT_EQ(d->puntos[5].v[2], 200.0f);
    EXPECT_EQ(d->flags, FACHADA_ESCALABLE | FACHADA_BASE_INACCESIBLE | FACHADA_LEIDA);  // lower case ignored
    EXPECT_EQ(d->creceZona, 1);
    // Facing -y: the front normal is (0, -1); the right angle a quarter turn below the base's.
    EXPECT_EQ(d->normalFrente[1], -1.0f);
    EXPECT_EQ(d->anguloDerecha, -0x40000000);
    EXPECT_EQ(d->anguloIzquierda, 0x40000000);
    ASSERT_EQ(d->elementos.size(), 2u);
    EXPECT_EQ(d->elementos[0].arista, 0);  // "ARISTA" 2 is the first top edge
    EXPECT_EQ(d->BuscaElementoPorObjeto(&valla), &d->elementos[0]);
    int32_t tipo = 0;
    void* objeto = nullptr;
    EXPECT_TRUE(d->BuscaElementoDeArista(2, &tipo, &objeto));
    EXPECT_EQ(tipo, ELEMENTO_SALIDA);
    EXPECT_FALSE(d->BuscaElementoDeArista(3, &tipo, &objeto));  // beyond the top edges

    DescripcionFachada simple;
    ASSERT_EQ(simple.Lee(Datos("[ .ESC CALLE .BASE [ .BASEIZQ ( 0 0 0 ) .BASEDER ( 50 0 0 ) ] .LADOIZQ [ "
                               ".ALTURAREAL 100 ] .LADODER [ .ALTURAREAL 80 ] ]")
                             .Raiz()),
              0);
    ASSERT_EQ(simple.GetNumPuntos(), 4);
    EXPECT_EQ(simple.puntos[3].v[2], 100.0f);
    EXPECT_EQ(simple.puntos[2].v[2], 80.0f);
}

TEST_F(Fachadas, RefusedEntries)
{
    const std::string lados = ".BASE [ .BASEIZQ ( 0 0 0 ) .BASEDER ( 50 0 0 ) ] .LADOIZQ [ ] .LADODER [ ]";
    const struct {
        const char* caso;
        std::string texto;
    } kCasos[] = {
        {"unknown scenario", "[ .ESC SOTANO " + lados + " ]"},
        {"no scenario", "[ " + lados + " ]"},
        {"no left side", "[ .ESC CALLE .BASE [ ] .LADODER [ ] ]"},
        {"element kind in lower case", "[ .ESC CALLE " + lados + " .ELEMENTOS_SOBRE_FACHADA ( [ .TIPO salida ] ) ]"},
        {"fence not found", "[ .ESC CALLE " + lados + " .ELEMENTOS_SOBRE_FACHADA ( [ .TIPO VALLA .ELEMENTO X ] ) ]"},
        // The reading answers what its last rectangle entry gave.
        {"last rectangle refused",
         "[ .ESC CALLE " + lados +
             " .RECTANGULOS ( [ .SUPERIOR_IZQUIERDA ( 10 0 50 ) .INFERIOR_DERECHA ( 20 0 0 ) ] "
             "[ .BAJO 1 .SUPERIOR_IZQUIERDA ( 20 0 50 ) .INFERIOR_DERECHA ( 10 0 0 ) ] ) ]"},
    };
    for (const auto& c : kCasos) {
        DescripcionFachada d;
        EXPECT_EQ(d.Lee(Datos(c.texto).Raiz()), 1) << c.caso;
        EXPECT_FALSE(d.IsValida()) << c.caso;
        EXPECT_EQ(d.mapa, nullptr) << c.caso;
    }
}

TEST_F(Fachadas, LinkingTurnsAndGroups)
{
    // 1 and 2 meet at a convex corner at (100, 0); 3 stands alone; 4 and 5 are linked from 4 only.
    DescripcionFachada* a = Nueva(1, "0 0 0", "100 0 0", "", Conexion(2));
    DescripcionFachada* b = Nueva(2, "100 0 0", "100 100 0", Conexion(1));
    DescripcionFachada* c = Nueva(3, "500 0 0", "600 0 0");
    DescripcionFachada* d = Nueva(4, "800 0 0", "900 0 0", "", Conexion(5));
    DescripcionFachada* e = Nueva(5, "900 0 0", "1000 0 0");
    Prepara();
    ASSERT_EQ(a->derechas[0].vecina, b);
    EXPECT_EQ(a->derechas[0].reciproca, &b->izquierdas[0]);
    EXPECT_TRUE(a->IsConectadaDer(b));
    EXPECT_FALSE(a->IsConectadaIzq(b));
    EXPECT_NEAR(a->derechas[0].anguloEsquina, 0x40000000, 64);  // a right angle
    EXPECT_EQ(a->derechas[0].abajo[2], 0.0f);
    EXPECT_EQ(a->derechas[0].arriba[2], 200.0f);
    EXPECT_EQ(a->derechas[0].arribaFachada[0], 100.0f);
    EXPECT_EQ(a->grupo, 0);
    EXPECT_EQ(b->grupo, 0);
    EXPECT_EQ(c->grupo, 2);
    EXPECT_EQ(d->grupo, 3);  // linked from 4 only: still one group
    EXPECT_EQ(e->grupo, 3);
}

TEST_F(Fachadas, RectanglesOfTheEntries)
{
    Bicho puerta, ventana, tardia;
    puerta.SetTipoCompor(2, nullptr);
    mundo.bichos["PUERTA"] = &puerta;
    mundo.bichos["VENTANA"] = &ventana;
    DescripcionFachada* d = Nueva(
        1, "0 0 0", "100 0 0", "", "",
        ".RECTANGULOS ( [ .SUPERIOR_IZQUIERDA ( 10 0 60 ) .INFERIOR_DERECHA ( 30 0 0 ) .BICHOS_ASOCIADOS ( PUERTA ) ] "
        "[ .SUPERIOR_IZQUIERDA ( 50 0 150 ) .INFERIOR_DERECHA ( 70 0 120 ) .BICHOS_ASOCIADOS ( VENTANA TARDIA ) ] )");
    ASSERT_TRUE(d->IsValida());
    ASSERT_EQ(d->pendientes.size(), 1u);  // the name not defined yet waits for its rectangle
    mundo.bichos["TARDIA"] = &tardia;
    Prepara();
    EXPECT_TRUE(d->pendientes.empty());
    const std::vector<RectanguloFachada>& r = d->mapa->GetRectangulos();
    ASSERT_EQ(r.size(), 2u);  // one rectangle per entry
    EXPECT_EQ(r[0].tipo, RECTANGULO_PUERTA);  // a door bicho makes a door rectangle
    EXPECT_EQ(r[0].bichos, (std::vector<Bicho*>{&puerta}));
    EXPECT_EQ(r[1].tipo, RECTANGULO_NORMAL);
    EXPECT_EQ(r[1].bichos, (std::vector<Bicho*>{&ventana, &tardia}));
    ASSERT_EQ(d->mapa->GetIntervalos().size(), 1u);
}

// A refused rectangle entry loses only its own rectangle when a later entry is fine.
TEST_F(Fachadas, AnEarlierRefusedRectangleLosesOnlyItself)
{
    DescripcionFachada* d =
        Nueva(1, "0 0 0", "100 0 0", "", "",
              ".RECTANGULOS ( [ .BAJO 1 .SUPERIOR_IZQUIERDA ( 20 0 50 ) .INFERIOR_DERECHA ( 10 0 0 ) ] "
              "[ .SUPERIOR_IZQUIERDA ( 10 0 50 ) .INFERIOR_DERECHA ( 20 0 0 ) ] )");
    ASSERT_TRUE(d->IsValida());
    Prepara();
    ASSERT_EQ(d->mapa->GetRectangulos().size(), 1u);
    EXPECT_EQ(d->mapa->GetRectangulos()[0].tipo, RECTANGULO_NORMAL);
}

TEST_F(Fachadas, OverlappingBaseIntervals)
{
    DescripcionFachada* d = Nueva(1, "0 0 0", "100 0 0");
    FachadaMap& m = *d->mapa;
    const float a[3] = {10, 0, 50}, b[3] = {30, 0, 0}, c[3] = {25, 0, 50}, e[3] = {40, 0, 0};
    EXPECT_EQ(m.CreaRectanguloBajo(a, b), 0);
    EXPECT_EQ(m.CreaRectanguloPuerta(c, e), -1);  // starts inside the first interval
    EXPECT_EQ(m.CreaRectangulo(c, e), 2);  // plain ones have no interval; the lost id is skipped
}

// A facade from (0, 0, 0) to (100, 0, 0), 200 high: u = x, v = z, the front is -y.
class MapaFachada : public Fachadas {
protected:
    void SetUp() override
    {
        Fachadas::SetUp();
        d = Nueva(1, "0 0 0", "100 0 0");
        m = d->mapa.get();
    }
    void Rectangulo(int32_t tipo, float l, float t, float r, float b)
    {
        const float a[3] = {l, 0, t}, z[3] = {r, 0, b};
        const int32_t id = tipo == RECTANGULO_NORMAL ? m->CreaRectangulo(a, z)
                           : tipo == RECTANGULO_BAJO ? m->CreaRectanguloBajo(a, z)
                                                     : m->CreaRectanguloPuerta(a, z);
        ASSERT_GE(id, 0);
    }
    DescripcionFachada* d = nullptr;
    FachadaMap* m = nullptr;
};

TEST_F(MapaFachada, Coordinates)
{
    const float lejos[3] = {500, -80, 30};
    const PuntoFachada f = m->APosicionFachada(lejos);
    EXPECT_EQ(f.u, 100.0f);  // clamped to the base
    EXPECT_EQ(f.v, 30.0f);
    float w[3];
    m->APosicionMundoDelante({40, 20}, w);
    EXPECT_EQ((std::vector<float>{w[0], w[1], w[2]}), (std::vector<float>{40, -12, 20}));
    float ancho = 0, alto = 0;
    m->GetExtension(ancho, alto);
    EXPECT_EQ(ancho, 100.0f);
    EXPECT_EQ(alto, 200.0f);
}

TEST_F(MapaFachada, DetoursRoundRectangles)
{
    Rectangulo(RECTANGULO_NORMAL, 40, 120, 60, 80);  // a window
    Rectangulo(RECTANGULO_BAJO, 75, 50, 90, 0);  // a low part reaching the ground
    m->ConstruyeRectangulos();
    PuntoFachada fin;
    // Behind the window: round the side whose farthest corner is nearer the line (the top corners
    // are 15 above it, the bottom ones 25 below), ending 1 beyond that offset.
    EXPECT_EQ(m->MueveEvitandoRectangulos({20, 105}, {70, 105}, &fin), 0);
    EXPECT_NEAR(fin.u, 40.0f, 1e-4);
    EXPECT_NEAR(fin.v, 121.0f, 1e-4);
    // Below the low part: never under it, over its top corners.
    EXPECT_EQ(m->MueveEvitandoRectangulos({70, 10}, {95, 10}, &fin), 0);
    EXPECT_NEAR(fin.v, 51.0f, 1e-4);
    // A free line is walked straight.
    EXPECT_EQ(m->MueveEvitandoRectangulos({10, 10}, {30, 150}, &fin), 0);
    EXPECT_EQ(fin.u, 30.0f);
}

TEST_F(MapaFachada, AnOpenDetourWithoutACornerStaysPut)
{
    // The line passes above both top corners of the low part: no corner lies across it from below,
    // yet the line crosses the part's sides reaching down to v -5. The climber stays where it is.
    Rectangulo(RECTANGULO_BAJO, 40, 50, 60, 0);
    m->ConstruyeRectangulos();
    PuntoFachada fin;
    EXPECT_EQ(m->MueveEvitandoRectangulos({20, -2}, {80, -2}, &fin), 1);
    EXPECT_EQ(fin.u, 20.0f);
    EXPECT_EQ(fin.v, -2.0f);
}

TEST_F(MapaFachada, Probes)
{
    Rectangulo(RECTANGULO_NORMAL, 40, 120, 60, 80);
    Rectangulo(RECTANGULO_BAJO, 75, 50, 90, 0);
    m->ConstruyeRectangulos();
    PuntoFachada h;
    bool alcanzado = true;
    int32_t arista = 5;
    EXPECT_EQ(m->SondeoVertical({50, 160}, false, &h, nullptr, &alcanzado), 0);
    EXPECT_NEAR(h.v, 120.1f, 1e-4);  // 0.1 above the window
    EXPECT_FALSE(alcanzado);
    EXPECT_EQ(m->SondeoVertical({20, 160}, false, &h, nullptr, &alcanzado), 0);
    EXPECT_NEAR(h.v, 21.32f, 1e-4);  // the base plus 21.32
    EXPECT_TRUE(alcanzado);
    EXPECT_EQ(m->SondeoVertical({20, 60}, true, &h, &arista, nullptr), 0);
    EXPECT_EQ(h.v, 200.0f);
    EXPECT_EQ(arista, 0);
    EXPECT_EQ(m->SondeoVertical({20, 60}, true, &h, &arista, &alcanzado), 1);  // refused
    bool lado = false;
    EXPECT_EQ(m->SondeoHorizontal({20, 100}, true, &h, &alcanzado, &lado), 0);
    EXPECT_NEAR(h.u, 39.9f, 1e-4);
    EXPECT_FALSE(alcanzado);
    EXPECT_EQ(m->SondeoHorizontal({20, 150}, true, &h, &alcanzado, &lado), 0);
    EXPECT_TRUE(alcanzado);
    EXPECT_TRUE(lado);
    EXPECT_EQ(h.u, 100.0f);

    PuntoFachada p{82.5f, 10};
    EXPECT_TRUE(m->ApartaDeIntervalos(p));
    EXPECT_NEAR(p.u, 90.1f, 1e-4);  // the middle goes to the end
    PuntoFachada fuera{20, 10};
    EXPECT_FALSE(m->ApartaDeIntervalos(fuera));
}

TEST_F(MapaFachada, NearestValidPosition)
{
    Rectangulo(RECTANGULO_NORMAL, 40, 120, 60, 80);
    m->ConstruyeRectangulos();
    const struct {
        const char* caso;
        float p[3];
        float w[3];
        int32_t arista;
    } kCasos[] = {
        {"free: left as it is", {20, -12, 50}, {20, -12, 50}, -1},
        {"below the base", {20, 0, -30}, {20, -12, 0}, -1},
        {"above the top", {20, 0, 260}, {20, -12, 200}, 0},
        {"in the window, nearer its left", {45, 0, 100}, {39.9f, -12, 99.9f}, -1},
    };
    for (const auto& c : kCasos) {
        float w[3] = {-1, -1, -1};
        int32_t arista = 9;
        m->AjustaAPosicionValida(c.p, w, &arista, false);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(w[i], c.w[i], 1e-4) << c.caso << " " << i;
        EXPECT_EQ(arista, c.arista) << c.caso;
    }
}

TEST_F(Fachadas, SaveBlock)
{
    Bicho ventana;
    mundo.bichos["VENTANA"] = &ventana;
    DescripcionFachada* a = Nueva(1, "0 0 0", "100 0 0", "", Conexion(2),
                                  ".ELEMENTOS_SOBRE_FACHADA ( [ .TIPO SALIDA .ARISTA 2 ] ) .RECTANGULOS ( [ "
                                  ".SUPERIOR_IZQUIERDA ( 40 0 120 ) .INFERIOR_DERECHA ( 60 0 80 ) ] )");
    Nueva(2, "100 0 0", "100 100 0", Conexion(1));
    Prepara();
    FlujoEscrituraMemoria escritura(64, 64);
    ASSERT_EQ(a->Serializa(GRABA, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    const std::vector<uint8_t> bloque(datos, datos + n);

    DescripcionFachada cargada;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bloque.data(), static_cast<uint32_t>(bloque.size()));
    ASSERT_EQ(cargada.Serializa(CARGA, &lectura), 0);
    EXPECT_EQ(lectura.GetRestantes(), 0u);
    EXPECT_EQ(cargada.GetNumPuntos(), 4);
    EXPECT_EQ(cargada.grupo, 0);
    ASSERT_EQ(cargada.derechas.size(), 1u);
    EXPECT_EQ(cargada.derechas[0].idVecina, 2);
    EXPECT_EQ(cargada.derechas[0].vecina, nullptr);  // linked again by id after loading
    EXPECT_EQ(cargada.derechas[0].anguloEsquina, a->derechas[0].anguloEsquina);
    ASSERT_NE(cargada.mapa, nullptr);
    EXPECT_EQ(cargada.mapa->descripcion, &cargada);
    EXPECT_EQ(cargada.mapa->GetRectangulos().size(), 1u);
    // Saved again, the block is the same.
    FlujoEscrituraMemoria otra(64, 64);
    ASSERT_EQ(cargada.Serializa(GRABA, &otra), 0);
    uint32_t n2 = 0;
    const uint8_t* datos2 = otra.GetDatos(n2);
    EXPECT_EQ(std::vector<uint8_t>(datos2, datos2 + n2), bloque);

    // Every cut of the block is refused and leaves the description released.
    for (size_t corte = 1; corte < bloque.size(); corte += 7) {
        DescripcionFachada d;
        FlujoLecturaMemoria l;
        l.SetDatos(bloque.data(), static_cast<uint32_t>(corte));
        EXPECT_EQ(d.Serializa(CARGA, &l), 1) << corte;
        EXPECT_FALSE(d.IsValida());
    }
    // A point count far beyond any facade is refused before it allocates.
    std::vector<uint8_t> enorme = bloque;
    enorme[17] = 0x7f;
    DescripcionFachada d;
    FlujoLecturaMemoria l;
    l.SetDatos(enorme.data(), static_cast<uint32_t>(enorme.size()));
    EXPECT_EQ(d.Serializa(CARGA, &l), 1);
}

}  // namespace

namespace {

// The climbing queries on two facades meeting at (100, 0): a along x, b along y.
class EscaladaFachada : public Fachadas {
protected:
    struct Animaciones : MundoFachadas {
        std::vector<std::string> tiene;
        bool TieneAnimacion(Bicho*, const char* n) override
        {
            for (const std::string& t : tiene) {
                if (t == n) return true;
            }
            return false;
        }
    };
    void SetUp() override
    {
        SetServiciosFachada(&mundoAnimado);
        valla.PonPosicion(Vector3D{50, 0, 210});
        mundoAnimado.bichos["VALLA1"] = &valla;
        a = Nueva(1, "0 0 0", "100 0 0", "", Conexion(2));
        b = Nueva(2, "100 0 0", "100 100 0", Conexion(1));
        mundoAnimado.fachadas = mundo.fachadas;
        for (DescripcionFachada* d : mundo.fachadas) d->EnlazaConexiones();
        for (DescripcionFachada* d : mundo.fachadas) d->PreparaTrasCarga();
    }
    Animaciones mundoAnimado;
    Bicho valla, escalador;
    DescripcionFachada* a = nullptr;
    DescripcionFachada* b = nullptr;
};

TEST_F(EscaladaFachada, TurningACorner)
{
    ASSERT_EQ(a->derechas[0].vecina, b);
    const float p[3] = {90, -12, 100};
    const struct {
        const char* caso;
        uint8_t giraFuera;
        uint32_t angulo;
        bool puede;
    } kCasos[] = {
        {"turning out at 45 degrees", 1, 0x20000000u, false},
        {"turning out at 46 degrees", 1, 548735817u, true},
        {"turning in at 150 degrees", 0, 0x6AAAAAABu, false},  // 180 - 150 is not more than 30
        {"turning in at 90 degrees", 0, 0x40000000u, true},
    };
    for (const auto& c : kCasos) {
        a->derechas[0].giraFuera = c.giraFuera;
        a->derechas[0].anguloEsquina = static_cast<int32_t>(c.angulo);
        float w1[3], w2[3];
        DescripcionFachada* vecina = nullptr;
        bool puede = false, detras = true;
        ASSERT_EQ(a->GiraEsquina(&escalador, p, true, w1, w2, &vecina, &puede, &detras), 0);
        EXPECT_EQ(vecina, b) << c.caso;
        EXPECT_EQ(puede, c.puede) << c.caso;
        if (c.puede) {
            // 12 in front of the corner and 12 back into a; on b 12 in front and 12 into it.
            EXPECT_NEAR(w1[0], 88, 1e-4);
            EXPECT_NEAR(w1[1], -12, 1e-4);
            EXPECT_NEAR(w2[0], 112, 1e-4);
            EXPECT_NEAR(w2[1], 12, 1e-4);
            EXPECT_EQ(w1[2], 100.0f);
            EXPECT_TRUE(detras);  // W1 lies back from the climber, away from the side
        } else {
            EXPECT_NEAR(w1[0], 100, 1e-4);  // 12 in front of the side
            EXPECT_NEAR(w1[1], -12, 1e-4);
        }
    }
    // A neighbour that does not reach the climber's height: a plain side.
    a->derechas[0].arriba[2] = 50;
    float w1[3], w2[3];
    DescripcionFachada* vecina = b;
    bool puede = true, detras = true;
    ASSERT_EQ(a->GiraEsquina(&escalador, p, true, w1, w2, &vecina, &puede, &detras), 0);
    EXPECT_EQ(vecina, nullptr);
    EXPECT_FALSE(puede);
    EXPECT_NEAR(w1[0], 100, 1e-4);
    EXPECT_EQ(a->GiraEsquina(&escalador, nullptr, true, w1, w2, &vecina, &puede, &detras), 1);
}

TEST_F(EscaladaFachada, WhatStandsOnTheTop)
{
    DescripcionFachada* c =
        Nueva(3, "0 0 0", "100 0 0", "", "", ".ELEMENTOS_SOBRE_FACHADA ( [ .ELEMENTO VALLA1 .TIPO VALLA .ARISTA 2 ] )");
    DescripcionFachada* d =
        Nueva(4, "0 0 0", "100 0 0", "", "", ".ELEMENTOS_SOBRE_FACHADA ( [ .TIPO SALIDA .ARISTA 2 ] )");
    const float arriba[3] = {50, 0, 260};
    const struct {
        const char* caso;
        DescripcionFachada* fachada;
        std::vector<std::string> animaciones;
        int32_t tipo;
        float z;
    } kCasos[] = {
        {"fence, climbing onto it", c, {"FACHADA_ENCARAMARSE_A_VALLA"}, ELEMENTO_VALLA, 210 - 24.42f},
        {"fence, without the jump animation", c, {}, ELEMENTO_VALLA, 210 - 24.42f},
        {"fence, jumping over it", c, {"SAL_MURO_POR_VALLA"}, ELEMENTO_VALLA, 200 - 66.44f},
        {"exit", d, {}, ELEMENTO_SALIDA, 200 - 44.29f},
        {"nothing", a, {}, 0, 200},
    };
    for (const auto& k : kCasos) {
        mundoAnimado.tiene = k.animaciones;
        float w[3];
        int32_t tipo = -1;
        void* objeto = nullptr;
        k.fachada->PosicionValidaBicho(&escalador, arriba, w, &tipo, &objeto, false);
        EXPECT_EQ(tipo, k.tipo) << k.caso;
        EXPECT_NEAR(w[2], k.z, 1e-3) << k.caso;
        EXPECT_NEAR(w[1], -12, 1e-4) << k.caso;
    }
    // Probing up from the middle reaches the exit's top edge, lowered for it.
    float w[3];
    int32_t tipo = 0;
    void* objeto = nullptr;
    bool alcanzado = false, agachado = true;
    const float medio[3] = {50, -12, 100};
    ASSERT_EQ(d->SondeoVerticalBicho(&escalador, medio, true, w, &tipo, &objeto, &alcanzado, &agachado), 0);
    EXPECT_EQ(tipo, ELEMENTO_SALIDA);
    EXPECT_NEAR(w[2], 200 - 44.29f, 1e-3);
    EXPECT_FALSE(agachado);
    EXPECT_EQ(d->SondeoVerticalBicho(&escalador, medio, true, w, nullptr, nullptr, nullptr, nullptr), 1);
}

TEST_F(EscaladaFachada, MovingOnTheFacade)
{
    const float p[3] = {10, 0, 50}, objetivo[3] = {90, 0, 50};
    float w[3];
    ASSERT_EQ(a->MueveSobreFachada(p, objetivo, w), 0);
    EXPECT_EQ((std::vector<float>{w[0], w[1], w[2]}), (std::vector<float>{90, -12, 50}));
    ASSERT_EQ(a->PuntoDelante(p, w), 0);
    EXPECT_EQ(w[1], -12.0f);
    ASSERT_EQ(a->AjustaPunto(p, w, false), 0);
    EXPECT_EQ(w[0], 10.0f);  // no interval: unmoved
    EXPECT_EQ(a->AjustaPunto(nullptr, w, false), 1);
}

}  // namespace

namespace {

GETransformacion VistaFachada(int32_t rotacion)
{
    GETransformacion v;
    const float origen[3] = {0, 0, 0};
    v.Inicializa(rotacion, 0x15555555, origen);
    return v;
}

PuntoPantalla EnPantalla(const GETransformacion& v, float x, float y, float z)
{
    const float p[3] = {x, y, z};
    float s[2];
    v.Proyecta(s, p);
    return {static_cast<int32_t>(std::lround(s[0])), static_cast<int32_t>(std::lround(s[1]))};
}

TEST_F(Fachadas, TheFacadeZoneAndWall)
{
    DescripcionFachada* d = Nueva(1, "0 0 0", "100 0 0");
    FormaFachada forma;
    EXPECT_EQ(forma.SetFachada(nullptr), 1);
    DescripcionFachada vacia;
    EXPECT_EQ(forma.SetFachada(&vacia), 1);
    ASSERT_EQ(forma.SetFachada(d), 0);
    EXPECT_EQ(forma.posicion[2], 100.0f);
    EXPECT_EQ(forma.radio, 111);  // from (50, 0, 100) to a corner
    EXPECT_EQ(forma.GetNumPuntosMuestra(), 0);

    const GETransformacion frente = VistaFachada(0), espalda = VistaFachada(static_cast<int32_t>(0x80000000u));
    const PuntoPantalla medio = EnPantalla(frente, 50, 0, 100), encima = EnPantalla(frente, 50, 0, 300);
    EXPECT_TRUE(forma.ContienePunto(frente, medio, medio));
    EXPECT_FALSE(forma.ContienePunto(frente, encima, medio));
    EXPECT_FALSE(forma.ContienePunto(espalda, EnPantalla(espalda, 50, 0, 100), medio));
    ArrayPuntosPequeno contorno;
    forma.GetContorno(frente, contorno);
    EXPECT_EQ(contorno.cuenta, 4u);
    forma.GetContorno(espalda, contorno);
    EXPECT_EQ(contorno.cuenta, 0u);  // facing away: emptied
    EXPECT_TRUE(forma.IsEnRectangulo(frente, {40, -100, 20, 20}, medio));
    EXPECT_FALSE(forma.IsEnRectangulo(espalda, {-60, -100, 20, 20}, medio));

    InicializaRegistrosClases();
    std::unique_ptr<Area> area(RegistroTiposPared::CreaPorNombre("Fachada"));
    auto* fachada = dynamic_cast<Fachada*>(area.get());
    ASSERT_NE(fachada, nullptr);
    EXPECT_NE(fachada->Configura(nullptr), 0);
    EXPECT_FALSE(fachada->configurada);
    ASSERT_EQ(fachada->Configura(d), 0);
    EXPECT_EQ(fachada->flags, AREA_FACHADA);
    EXPECT_EQ(fachada->numTipo, TIPO_AREA_FACHADA);
    EXPECT_EQ(GetDescripcionDeSolido(fachada), d);
    EXPECT_TRUE(fachada->ContienePuntoPantalla(frente, medio));
    d->flags &= ~FACHADA_LEIDA;  // a description not read whole is not picked
    EXPECT_FALSE(fachada->ContienePuntoPantalla(frente, medio));
    Vector3D punto;
    EXPECT_FALSE(fachada->GetPuntoBajoPantalla(medio, frente, &punto, nullptr));  // no floor under it

    // Saved and loaded, the wall keeps its flags; its zone's outline indexes are checked.
    std::unique_ptr<Area> cargada(RegistroTiposPared::CreaPorNombre("Fachada"));
    bool todo = false;
    ASSERT_EQ(Carga(*cargada, Graba(*area), &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(cargada->flags, AREA_FACHADA);
    std::vector<uint8_t> malo = Graba(*area);
    // The three outline indexes 0, 1, 2 follow the description's key (-1: no world).
    const uint8_t kIndices[16] = {0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0};
    auto it = std::search(malo.begin(), malo.end(), std::begin(kIndices), std::end(kIndices));
    ASSERT_NE(it, malo.end());
    *(it + 4) = 0xf0;  // i0 = 240, negative once the top byte is set too
    *(it + 7) = 0x80;
    EXPECT_NE(Carga(*cargada, malo), 0);
    EXPECT_FALSE(cargada->configurada);
}

}  // namespace

namespace {

TEST_F(Fachadas, UnderTheCursor)
{
    Bicho valla;
    mundo.bichos["VALLA1"] = &valla;
    // Top edge 0 from (100, 0, 200) to (50, 0, 200) carries an exit, edge 1 on to (0, 0, 200) a fence.
    DescripcionFachada* d = Nueva(1, "0 0 0", "100 0 0", "", "",
                                  ".PUNTOS_INTERMEDIOS ( ( 50 0 200 ) ) .ELEMENTOS_SOBRE_FACHADA ( [ .TIPO SALIDA "
                                  ".ARISTA 2 ] [ .ELEMENTO VALLA1 .TIPO VALLA .ARISTA 3 ] )");
    const GETransformacion v = VistaFachada(0);
    EXPECT_TRUE(d->IsSalidaBajoCursor(EnPantalla(v, 75, 0, 200), v));
    EXPECT_FALSE(d->IsVallaBajoCursor(EnPantalla(v, 75, 0, 200), v));
    EXPECT_TRUE(d->IsVallaBajoCursor(EnPantalla(v, 25, 0, 200), v));
    EXPECT_FALSE(d->IsSalidaBajoCursor(EnPantalla(v, 150, 0, 200), v));  // beyond the facade

    float p[3];
    void* objeto = nullptr;
    int32_t tipo = 0;
    ASSERT_TRUE(d->BuscaPuntoEnFachada(EnPantalla(v, 75, 0, 200), v, p, &objeto, &tipo, nullptr));
    EXPECT_EQ(tipo, ELEMENTO_SALIDA);
    EXPECT_NEAR(p[1], 4.71f, 1e-3);  // behind the facade
    ASSERT_TRUE(d->BuscaPuntoEnFachada(EnPantalla(v, 25, 0, 200), v, p, &objeto, &tipo, nullptr));
    EXPECT_EQ(objeto, &valla);
    EXPECT_NEAR(p[1], 22.15f, 1e-3);
    PoligonoMapa* suelo = nullptr;
    EXPECT_FALSE(d->BuscaPuntoEnFachada(EnPantalla(v, 75, 0, 200), v, p, &objeto, &tipo, &suelo));  // no floor

    float cima[3];
    EXPECT_TRUE(d->IsCimaBajoCursor(EnPantalla(v, 50, 0, 250), v, cima));
    EXPECT_NEAR(cima[2], 250.0f, 1.0f);
    EXPECT_FALSE(d->IsCimaBajoCursor(EnPantalla(v, 50, 0, 150), v, cima));  // on the facade
    EXPECT_FALSE(d->IsCimaBajoCursor(EnPantalla(v, 50, 0, 350), v, cima));  // too far above
    EXPECT_EQ(d->GetPoligonoEnFachada(EnPantalla(v, 50, 0, 0), v, p, nullptr), 0);  // no floor in this test
}

}  // namespace
