#include "Juego/Bichos/Interacciones.h"

#include <gtest/gtest.h>

#include <map>

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ServiciosAcciones.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/Geometria/PoligonoMapa.h"

namespace {

TEST(TablaInteracciones, ActionsByKindTargetAndStance)
{
    struct Caso {
        int32_t tipo;
        int32_t bicho[3];
        int32_t punto[3];
        int32_t posicion[3];
    };
    const Caso casos[] = {
        {1, {2, 11, -1}, {19, 26, -1}, {32, 54, -1}}, {2, {7, 8, 64}, {22, 23, 65}, {47, 49, 66}},
        {3, {9, 10, -1}, {24, 25, -1}, {51, 52, -1}}, {4, {3, 12, -1}, {20, 27, -1}, {34, 56, -1}},
        {5, {0, 1, -1}, {15, 16, -1}, {30, 31, -1}},  {7, {5, 6, -1}, {17, 18, -1}, {60, 61, -1}},
        {8, {2, 11, -1}, {19, 26, -1}, {32, 54, -1}},
    };
    for (const Caso& c : casos) {
        const FilaInteraccion* f = GetFilaInteraccion(c.tipo);
        ASSERT_NE(f, nullptr) << c.tipo;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(f->bicho[i], c.bicho[i]) << c.tipo << " " << i;
            EXPECT_EQ(f->punto[i], c.punto[i]) << c.tipo << " " << i;
            EXPECT_EQ(f->posicion[i], c.posicion[i]) << c.tipo << " " << i;
        }
    }
    for (int32_t tipo : {0, 6, 9, -1}) {
        EXPECT_EQ(GetFilaInteraccion(tipo), nullptr) << tipo;
    }
    // Every action of a stance-2 column acts from a window; no stance-1 action does.
    for (const Caso& c : casos) {
        for (const int32_t* columna : {c.bicho, c.punto, c.posicion}) {
            EXPECT_EQ(GetDescriptorAccion(columna[0]).desdeVentana, 0) << c.tipo;
            EXPECT_EQ(GetDescriptorAccion(columna[1]).desdeVentana, 1) << c.tipo;
        }
    }
}

class MundoInteracciones : public ServiciosAcciones, public ServiciosInteraccion, public ServiciosVigilador {
public:
    MundoInteracciones()
    {
        PonServiciosAcciones(this);
        PonServiciosInteraccion(this);
        PonServiciosVigilador(this);
    }
    ~MundoInteracciones() override
    {
        PonServiciosAcciones(nullptr);
        PonServiciosInteraccion(nullptr);
        PonServiciosVigilador(nullptr);
    }
    int32_t GetIndiceEscenario(PoligonoMapa* p) override
    {
        auto it = escenas.find(p);
        return it != escenas.end() ? it->second : -1;
    }
    PoligonoMapa* GetPoligonoBajoPunto(int32_t escena, const Vector3D&) override
    {
        for (const auto& [p, e] : escenas) {
            if (e == escena) return p;
        }
        return nullptr;
    }
    Bicho* GetVentanaEnUso(Bicho* b) override { return b == usuarioVentana ? ventanaEnUso : nullptr; }
    bool GetDatosVentana(Bicho*, DatosVentanaAccion& d) override
    {
        d = datosVentana;
        return true;
    }
    Bicho* GetContraparteVentana(Bicho* v) override
    {
        auto it = contraparte.find(v);
        return it != contraparte.end() ? it->second : nullptr;
    }
    bool GetDatosPersonaje(const Bicho* b, DatosPersonajeInteraccion& d) override
    {
        if (b != conDatos) return false;
        d = datos;
        return true;
    }
    bool IsLineaLibre(const Vector3D&, PoligonoMapa*, const Vector3D&, Bicho*, Bicho*) override { return true; }

    std::map<PoligonoMapa*, int32_t> escenas;
    std::map<Bicho*, Bicho*> contraparte;
    Bicho* usuarioVentana = nullptr;
    Bicho* ventanaEnUso = nullptr;
    DatosVentanaAccion datosVentana;
    const Bicho* conDatos = nullptr;
    DatosPersonajeInteraccion datos;
};

class Interacciones : public ::testing::Test {
protected:
    void SetUp() override
    {
        mundo.escenas[&suelo[0]] = 0;
        mundo.escenas[&suelo[1]] = 1;
        personaje.poligono = &suelo[0];
        objeto.poligono = &suelo[0];
        objeto.posicion = {100, 0, 0};
        objeto.estados[PALABRA_COMPOR_1] = 0x2u | 0x200u;
        otraA.poligono = &suelo[0];
        otraB.poligono = &suelo[0];
        mundo.contraparte[&ventanaA] = &otraA;
        mundo.contraparte[&ventanaB] = &otraB;
        mundo.conDatos = &personaje;
    }

    MundoInteracciones mundo;
    PoligonoMapa suelo[2];
    Bicho personaje, objeto, ventanaA, ventanaB, otraA, otraB, propia;
};

TEST_F(Interacciones, StanceByWindowReferences)
{
    struct Caso {
        bool refA;
        bool refB;
        bool usaVentana;
        int32_t escenaContraparte;
        int32_t bicho;
        int32_t punto;  // window reference A is not read toward an object point
    };
    const Caso casos[] = {
        {false, false, false, 0, 1, 1}, {false, false, true, 0, 2, 2}, {true, false, false, 0, 3, 1},
        {true, false, true, 0, 3, 2},   {false, true, false, 0, 3, 3}, {false, true, true, 0, 2, 2},
        {true, true, true, 0, 3, 2},    {true, false, false, 1, 0, 1}, {false, true, false, 1, 0, 0},
    };
    PuntoObjeto punto{&objeto, {50, 0, 0}, &suelo[0]};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.refA << c.refB << c.usaVentana << c.escenaContraparte);
        mundo.datos.ventanaA = c.refA ? &ventanaA : nullptr;
        mundo.datos.ventanaB = c.refB ? &ventanaB : nullptr;
        mundo.usuarioVentana = c.usaVentana ? &personaje : nullptr;
        mundo.ventanaEnUso = &propia;
        otraA.poligono = otraB.poligono = &suelo[c.escenaContraparte];
        EXPECT_EQ(GetPosturaInteraccionBicho(&objeto, &personaje), c.bicho);
        EXPECT_EQ(GetPosturaInteraccionPunto(&punto, &personaje), c.punto);
    }
    // A named window without a counterpart gives stance 0; no character data gives 0.
    mundo.datos.ventanaA = &propia;
    EXPECT_EQ(GetPosturaInteraccionBicho(&objeto, &personaje), 0);
    mundo.conDatos = nullptr;
    mundo.datos = {};
    EXPECT_EQ(GetPosturaInteraccionBicho(&objeto, &personaje), 0);
}

TEST_F(Interacciones, KindsAllowedByCharacterData)
{
    struct Caso {
        int32_t tipo;
        int32_t arma;  // the weapon word set (-1 none)
        uint32_t estado;
        uint32_t segunda;
        bool puede;
    };
    const Caso casos[] = {
        {1, ARMA_PISTOLA, 0, 0, true},
        {1, -1, 0, 0, false},
        {2, ARMA_FRANCOTIRADOR, 0x100u, 0, true},
        {2, ARMA_FRANCOTIRADOR, 0, 0, false},
        {3, ARMA_FUSIL, 0, 0x400u, true},
        {3, ARMA_FUSIL, 0x400u, 0, false},
        {4, ARMA_METRALLETA, 0, 0, true},
        {5, ARMA_ARPON, 0, 0, true},
        {7, ARMA_BAZOOKA, 0, 0, true},
        {7, ARMA_PISTOLA, 0, 0, false},
        {8, -1, 0, 0, true},
        {6, ARMA_PISTOLA, 0, 0, false},
        {0, ARMA_PISTOLA, 0, 0, false},
        {9, ARMA_PISTOLA, 0, 0, false},
    };
    for (const Caso& c : casos) {
        mundo.datos = {};
        if (c.arma >= 0) mundo.datos.armas[c.arma] = 1;
        mundo.datos.palabraEstado = c.estado;
        mundo.datos.segundaPalabra = c.segunda;
        EXPECT_EQ(PuedeInteractuarConBicho(&objeto, &personaje, c.tipo, false), c.puede) << c.tipo;
    }
    // The target must be aimable and in the world.
    mundo.datos = {};
    objeto.estados[PALABRA_ENTIDAD] = 0x20u;
    EXPECT_FALSE(PuedeInteractuarConBicho(&objeto, &personaje, 8, false));
    objeto.estados[PALABRA_ENTIDAD] = 0;
    objeto.estados[PALABRA_COMPOR_1] = 0x200u;
    EXPECT_FALSE(PuedeInteractuarConBicho(&objeto, &personaje, 8, false));
    PuntoObjeto punto{&objeto, {50, 0, 0}, &suelo[0]};
    EXPECT_TRUE(PuedeInteractuarConObjetivo(&punto, &personaje, 8, false));
    // A position needs its polygon.
    EXPECT_TRUE(PuedeInteractuarConPuntoXYZ({10, 0, 0}, &suelo[0], &personaje, 8, false));
    EXPECT_FALSE(PuedeInteractuarConPuntoXYZ({10, 0, 0}, nullptr, &personaje, 8, false));
    // Without character data nothing is possible.
    mundo.conDatos = nullptr;
    EXPECT_FALSE(PuedeInteractuarConBicho(&objeto, &personaje, 8, false));
}

TEST_F(Interacciones, ValidationRunsTheStancesAction)
{
    mundo.datos.armas[ARMA_FRANCOTIRADOR] = 1;
    mundo.datos.armas[ARMA_FUSIL] = 1;
    mundo.datos.palabraEstado = 0x100u;
    mundo.datos.segundaPalabra = 0x400u;
    // Far beyond any reach: directly, the sniper's action fails.
    objeto.posicion = {50000, 0, 0};
    EXPECT_FALSE(PuedeInteractuarConBicho(&objeto, &personaje, 2, true));
    // Through window reference A (stance 3) the sniper tests action 64: any two bichos pass.
    mundo.datos.ventanaA = &ventanaA;
    EXPECT_TRUE(PuedeInteractuarConBicho(&objeto, &personaje, 2, true));
    // The rifle has no stance-3 action.
    objeto.posicion = {100, 0, 0};
    EXPECT_FALSE(PuedeInteractuarConBicho(&objeto, &personaje, 3, true));
    mundo.datos.ventanaA = nullptr;
    EXPECT_TRUE(PuedeInteractuarConBicho(&objeto, &personaje, 3, true));
    EXPECT_TRUE(CompruebaGeometriaPistola(&objeto, &personaje));
    // Through window reference A at a position, action 66 needs a floor under the point.
    mundo.datos.ventanaA = &ventanaA;
    EXPECT_TRUE(PuedeInteractuarConPuntoXYZ({90000, 0, 0}, &suelo[0], &personaje, 2, true));
    // The geometry forms test stances 1 and 2 only.
    EXPECT_FALSE(CompruebaGeometriaPistola(&objeto, &personaje));
}

}  // namespace
