#include "Juego/Bichos/Interacciones.h"

#include <gtest/gtest.h>

#include "Juego/Mundo/EscenasNombradas.h"

#include <functional>
#include <map>
#include <vector>

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ServiciosAcciones.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/Area.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mision/MisionEnCurso.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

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
    // Both services have a window lookup: the interaction one stays visible beside the action one.
    using ServiciosInteraccion::GetDatosVentana;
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
    const DatosVentana* GetDatosVentana(Bicho*) override { return &datosVentana; }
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
    DatosVentana datosVentana;
    const Bicho* conDatos = nullptr;
    DatosPersonajeInteraccion datos;
};

class Interacciones : public ::testing::Test {
protected:
    void SetUp() override
    {
        mundo.escenas[&suelo[0]] = 0;
        mundo.escenas[&suelo[1]] = 1;
        personaje.SetPoligono(&suelo[0]);
        objeto.SetPoligono(&suelo[0]);
        objeto.PonPosicion({100, 0, 0});
        objeto.SetEstado(PALABRA_COMPOR_1, 0x2u | 0x200u);
        otraA.SetPoligono(&suelo[0]);
        otraB.SetPoligono(&suelo[0]);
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
        int32_t punto;  // the scope's window (reference A) counts toward an object point too
    };
    const Caso casos[] = {
        {false, false, false, 0, 1, 1}, {false, false, true, 0, 2, 2}, {true, false, false, 0, 3, 3},
        {true, false, true, 0, 3, 3},   {false, true, false, 0, 3, 3}, {false, true, true, 0, 2, 2},
        {true, true, true, 0, 3, 3},    {true, false, false, 1, 0, 0}, {false, true, false, 1, 0, 0},
    };
    PuntoObjeto punto{&objeto, {50, 0, 0}, &suelo[0]};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.refA << c.refB << c.usaVentana << c.escenaContraparte);
        mundo.datos.ventanaA = c.refA ? &ventanaA : nullptr;
        mundo.datos.ventanaB = c.refB ? &ventanaB : nullptr;
        mundo.usuarioVentana = c.usaVentana ? &personaje : nullptr;
        mundo.ventanaEnUso = &propia;
        otraB.SetPoligono(&suelo[c.escenaContraparte]);
        otraA.SetPoligono(&suelo[c.escenaContraparte]);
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
    objeto.SetEstado(PALABRA_ENTIDAD, 0x20u);
    EXPECT_FALSE(PuedeInteractuarConBicho(&objeto, &personaje, 8, false));
    objeto.SetEstado(PALABRA_ENTIDAD, 0);
    objeto.SetEstado(PALABRA_COMPOR_1, 0x200u);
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
    objeto.PonPosicion({50000, 0, 0});
    EXPECT_FALSE(PuedeInteractuarConBicho(&objeto, &personaje, 2, true));
    // Through window reference A (stance 3) the sniper tests action 64: any two bichos pass.
    mundo.datos.ventanaA = &ventanaA;
    EXPECT_TRUE(PuedeInteractuarConBicho(&objeto, &personaje, 2, true));
    // The rifle has no stance-3 action.
    objeto.PonPosicion({100, 0, 0});
    EXPECT_FALSE(PuedeInteractuarConBicho(&objeto, &personaje, 3, true));
    mundo.datos.ventanaA = nullptr;
    EXPECT_TRUE(PuedeInteractuarConBicho(&objeto, &personaje, 3, true));
    EXPECT_TRUE(CompruebaGeometriaPistola(&objeto, &personaje));
    // At a dummy beyond any direct reach the sniper's direct shot fails; through window reference
    // A it tests action 65 and passes.
    PuntoObjeto lejano{&objeto, {50000, 0, 0}, &suelo[0]};
    EXPECT_FALSE(PuedeInteractuarConObjetivo(&lejano, &personaje, 2, true));
    mundo.datos.ventanaA = &ventanaA;
    EXPECT_TRUE(PuedeInteractuarConObjetivo(&lejano, &personaje, 2, true));
    // Through window reference A at a position, action 66 needs a floor under the point.
    EXPECT_TRUE(PuedeInteractuarConPuntoXYZ({90000, 0, 0}, &suelo[0], &personaje, 2, true));
    // The geometry forms test stances 1 and 2 only.
    EXPECT_FALSE(CompruebaGeometriaPistola(&objeto, &personaje));
}

// ---- Passage tests ----------------------------------------------------------------------

// Scene records: the world's four scenes exist; the scenes in `apagadas` are marked off.
class EscenasPasos : public ServiciosConsultasBicho {
public:
    EscenasPasos() { PonServiciosConsultasBicho(this); }
    ~EscenasPasos() override { PonServiciosConsultasBicho(nullptr); }
    uint8_t GetFlagsEscena(int32_t escena) override { return apagadas & (1u << escena) ? 0x1 : 0; }
    prueba_mundo::EscenasNombradas registros{
        {{"A", std::nullopt}, {"B", std::nullopt}, {"C", std::nullopt}, {"D", std::nullopt}}};
    uint32_t apagadas = 0;
};

class MundoPasos : public MundoInteracciones {
public:
    using MundoInteracciones::GetDatosVentana;
    const DatosVentana* GetDatosVentana(const Bicho* b) override
    {
        auto it = ventanas.find(b);
        return it != ventanas.end() ? &it->second : nullptr;
    }
    const DatosEscalaInteraccion* GetDatosEscala(const Bicho* b) override
    {
        auto it = escalas.find(b);
        return it != escalas.end() ? &it->second : nullptr;
    }
    const DatosPosteInteraccion* GetDatosPoste(const Bicho* b) override
    {
        auto it = postes.find(b);
        return it != postes.end() ? &it->second : nullptr;
    }
    const DatosPuertaSector* GetDatosPuertaSector(const Bicho* b) override
    {
        return b == sector ? &datosSector : nullptr;
    }
    int32_t GetUnidadesAccesoEscala(const Bicho*) override { return unidades; }
    Bicho* GetEscalaMotor(const Bicho* b) override { return b == conDatos ? escalaMotor : nullptr; }
    Bicho* GetPosteMotor(const Bicho* b) override { return b == conDatos ? posteMotor : nullptr; }
    Bicho* GetPasajero(Habitaculo* h, int32_t i) override
    {
        return h == habitaculo && i >= 0 && i < static_cast<int32_t>(pasajeros.size())
                   ? pasajeros[static_cast<size_t>(i)]
                   : nullptr;
    }
    bool GetDatosPersonaje(const Bicho* b, DatosPersonajeInteraccion& d) override
    {
        if (b == conDatos) {
            d = datos;
            return true;
        }
        auto it = otrosDatos.find(b);
        if (it == otrosDatos.end()) return false;
        d = it->second;
        return true;
    }

    std::map<const Bicho*, DatosVentana> ventanas;
    std::map<const Bicho*, DatosEscalaInteraccion> escalas;
    std::map<const Bicho*, DatosPosteInteraccion> postes;
    std::map<const Bicho*, DatosPersonajeInteraccion> otrosDatos;
    const Bicho* sector = nullptr;
    DatosPuertaSector datosSector;
    int32_t unidades = 0;
    Bicho* escalaMotor = nullptr;
    Bicho* posteMotor = nullptr;
    Habitaculo* habitaculo = nullptr;
    std::vector<Bicho*> pasajeros;
};

class Pasos : public ::testing::Test {
public:
    void SetUp() override
    {
        mundo.escenas[&suelo[0]] = 0;
        mundo.escenas[&suelo[1]] = 1;
        for (Bicho* b : {&personaje, &ventana, &contraparte, &puerta, &escala, &acceso, &poste}) {
            b->SetPoligono(&suelo[0]);
            b->SetEscenario(0);
        }
        ventana.PonTipoCompor(1);
        escala.SetDatosTipo(&datoAcceso);
        ventana.SetDatosTipo(&datoAcceso);
        ventana.PonPosicion({100, 0, 0});
        ventana.SetAngulo(0x80000000u);  // facing the character at the origin
        contraparte.PonTipoCompor(1);
        DatosVentana& v = mundo.ventanas[&ventana];
        v.banderas = BANDERA_VENTANA_MIRA | BANDERA_VENTANA_SALTA | BANDERA_VENTANA_PASA;
        v.escenaSalida = 0;
        v.enlazada = &contraparte;
        mundo.ventanas[&contraparte].enlazada = &ventana;
        puerta.PonTipoCompor(TIPO_COMPOR_PUERTA);
        datosPuerta.inutilizada = 0;
        datosPuerta.cerrada = 1;
        puerta.SetDatosTipo(&datosPuerta);
        escala.PonTipoCompor(3);
        acceso.PonTipoCompor(54);
        acceso.SetDatosTipo(&datoAcceso);
        mundo.conDatos = &personaje;
    }
    DatosVentana& V() { return mundo.ventanas[&ventana]; }

    EscenasPasos escenas;
    MundoPasos mundo;
    PoligonoMapa suelo[2];
    Bicho personaje, ventana, contraparte, puerta, escala, acceso, poste, otra;
    DatosPuerta datosPuerta;
    int32_t datoAcceso = 0;
};

TEST_F(Pasos, LookingThroughAWindow)
{
    DescripcionFachada fachada;
    fachada.grupo = 7;
    struct Caso {
        const char* que;
        std::function<void(Pasos&)> prepara;
        bool puede;
    };
    const Caso casos[] = {
        {"plain window", [](Pasos&) {}, true},
        {"no look option", [](Pasos& t) { t.V().banderas = BANDERA_VENTANA_PASA; }, false},
        {"open", [](Pasos& t) { t.V().abierta = 1; }, false},
        {"counterpart open", [](Pasos& t) { t.mundo.ventanas[&t.contraparte].segundaFlag = 1; }, false},
        {"out of the world", [](Pasos& t) { t.ventana.SetEstado(PALABRA_ENTIDAD, 0x20u); }, false},
        {"other scene", [](Pasos& t) { t.ventana.SetPoligono(&t.suelo[1]); }, false},
        {"passage reference", [](Pasos& t) { t.mundo.datos.pasoRef2 = &t.otra; }, false},
        {"door in use", [](Pasos& t) { t.personaje.SetPuertaEnUso(&t.puerta, false); }, false},
        {"scene marked off", [](Pasos& t) { t.escenas.apagadas = 1; }, false},
        {"no scene record", [](Pasos& t) { t.ventana.SetEscenario(9); }, false},
        {"a kind-28 character", [](Pasos& t) { t.personaje.PonTipoCompor(28); }, false},
        {"a ladder held, no facade", [](Pasos& t) { t.mundo.escalaMotor = &t.escala; }, false},
        {"facade group, window on it",
         [&](Pasos& t) {
             t.mundo.datos.grupoFachada = 7;
             t.V().fachada = &fachada;
         },
         true},
        {"facade group, window on another",
         [&](Pasos& t) {
             t.mundo.datos.grupoFachada = 8;
             t.V().fachada = &fachada;
         },
         false},
        {"facade group, window without facade", [](Pasos& t) { t.mundo.datos.grupoFachada = 7; }, false},
        {"no group, facade, nothing held", [&](Pasos& t) { t.V().fachada = &fachada; }, false},
    };
    const DatosVentana base = V();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // A fresh state for every case.
        V() = base;
        mundo.ventanas[&contraparte] = DatosVentana{};
        mundo.datos = {};
        mundo.escalaMotor = mundo.posteMotor = nullptr;
        escenas.apagadas = 0;
        personaje.PonTipoCompor(0);
        personaje.QuitaPuertaEnUso();
        ventana.SetEstado(PALABRA_ENTIDAD, 0);
        ventana.SetPoligono(&suelo[0]);
        ventana.SetEscenario(0);
        c.prepara(*this);
        EXPECT_EQ(PuedePasarVentana(&ventana, &personaje), c.puede);
    }
}

TEST_F(Pasos, LadderAndPostLeadToTheirWindow)
{
    DescripcionFachada fachada;
    V().fachada = &fachada;
    // The ladder names the counterpart; the window it leads to is the counterpart's counterpart.
    mundo.escalas[&escala] = {&suelo[0], 1, &contraparte};
    mundo.escalaMotor = &escala;
    personaje.SetEstadoFisico(2);
    EXPECT_TRUE(PuedePasarVentana(&ventana, &personaje));
    mundo.escalas[&escala].ventana = &ventana;  // the named window itself is not the one
    EXPECT_FALSE(PuedePasarVentana(&ventana, &personaje));
    personaje.SetEstadoFisico(1);  // not climbing: no ladder window
    mundo.escalas[&escala].ventana = &contraparte;
    EXPECT_FALSE(PuedePasarVentana(&ventana, &personaje));
    // A post in state 41 names the window directly.
    mundo.escalaMotor = nullptr;
    mundo.postes[&poste] = {1, &ventana};
    mundo.posteMotor = &poste;
    personaje.SetEstadoFisico(41);
    EXPECT_TRUE(PuedePasarVentana(&ventana, &personaje));
    mundo.postes[&poste].conVentana = 0;
    EXPECT_FALSE(PuedePasarVentana(&ventana, &personaje));
}

TEST_F(Pasos, LookingThroughDoorsLaddersAndAccesses)
{
    EXPECT_TRUE(PuedeUsarPuerta(&puerta, &personaje));
    datosPuerta.bloqueada = 1;  // counts as open
    EXPECT_FALSE(PuedeUsarPuerta(&puerta, &personaje));
    datosPuerta.bloqueada = 0;
    struct Caso {
        int32_t estado;
        bool escala;
        bool poste;
        bool navegacion;
        bool puede;
    };
    const Caso casos[] = {
        {2, true, false, false, false}, {2, false, true, false, true},   {41, false, true, false, false},
        {41, true, false, false, true}, {37, false, false, true, false}, {37, false, false, false, true},
        {1, true, true, true, true},
    };
    int marcaNavegacion = 0;
    for (const Caso& c : casos) {
        personaje.SetEstadoFisico(c.estado);
        mundo.escalaMotor = c.escala ? &escala : nullptr;
        mundo.posteMotor = c.poste ? &poste : nullptr;
        personaje.SetObjetoNavegacion(c.navegacion ? &marcaNavegacion : nullptr);
        EXPECT_EQ(PuedeUsarPuerta(&puerta, &personaje), c.puede) << c.estado << c.escala << c.poste << c.navegacion;
    }
    personaje.SetObjetoNavegacion(nullptr);
    // A ladder needs its floor polygon; a ladder access a unit count; neither with a passage in use.
    EXPECT_FALSE(PuedeUsarEscala(&escala, &personaje));
    mundo.escalas[&escala] = {&suelo[0], 0, nullptr};
    EXPECT_TRUE(PuedeUsarEscala(&escala, &personaje));
    EXPECT_FALSE(PuedeUsarAccesoEscala(&acceso, &personaje));
    mundo.unidades = 2;
    EXPECT_TRUE(PuedeUsarAccesoEscala(&acceso, &personaje));
    personaje.SetEscalaEnUso(&escala, false);
    EXPECT_FALSE(PuedeUsarEscala(&escala, &personaje));
    EXPECT_FALSE(PuedeUsarAccesoEscala(&acceso, &personaje));
    EXPECT_FALSE(PuedeUsarPuerta(&puerta, &personaje));
}

TEST_F(Pasos, LadderAccessNearAndFar)
{
    mundo.escalas[&escala] = {&suelo[0], 0, nullptr};
    struct Caso {
        const char* que;
        PoligonoMapa* sueloObjeto;
        bool conDatos;
        bool puede;
    };
    const Caso casos[] = {
        {"near", &suelo[0], true, true},
        {"another scene", &suelo[1], true, false},
        {"no floor", nullptr, true, false},
        {"no character data", &suelo[0], false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        escala.SetPoligono(c.sueloObjeto);
        acceso.SetPoligono(c.sueloObjeto);
        mundo.conDatos = c.conDatos ? &personaje : nullptr;
        EXPECT_EQ(PuedeUsarAccesoEscalaCerca(&acceso, &personaje), c.puede);
        EXPECT_EQ(PuedeUsarEscalaCerca(&escala, &personaje), c.puede);
    }
    // Without kind data the access is not usable, near or not.
    acceso.SetPoligono(&suelo[0]);
    mundo.conDatos = &personaje;
    acceso.SetDatosTipo(nullptr);
    EXPECT_FALSE(PuedeUsarAccesoEscalaCerca(&acceso, &personaje));
    // The near door test refuses locked doors and, for small characters only, "SOLO_CANIJOS".
    EXPECT_TRUE(PuedeUsarPuertaCerca(&puerta, &personaje));
    datosPuerta.soloCanijos = 1;
    EXPECT_FALSE(PuedeUsarPuertaCerca(&puerta, &personaje));
    personaje.SetEstado(PALABRA_ENTIDAD, 0x400u);
    EXPECT_TRUE(PuedeUsarPuertaCerca(&puerta, &personaje));
    datosPuerta.cerradaConLlave = 1;
    EXPECT_FALSE(PuedeUsarPuertaCerca(&puerta, &personaje));
}

TEST_F(Pasos, DoorsOpenByPermission)
{
    struct Caso {
        const char* que;
        std::function<void(DatosPuerta&, DatosPersonajeInteraccion&, Bicho&)> prepara;
        bool puede;
    };
    const Caso casos[] = {
        {"unlocked", [](DatosPuerta&, DatosPersonajeInteraccion&, Bicho&) {}, true},
        {"locked, no way", [](DatosPuerta& p, DatosPersonajeInteraccion&, Bicho&) { p.cerradaConLlave = 1; }, false},
        {"locked, forcible, forcer",
         [](DatosPuerta& p, DatosPersonajeInteraccion& d, Bicho&) {
             p.cerradaConLlave = p.forzable = 1;
             d.palabraEstado = 0x40000000u;
         },
         true},
        {"locked, forcible, no forcer",
         [](DatosPuerta& p, DatosPersonajeInteraccion& d, Bicho&) {
             p.cerradaConLlave = p.forzable = 1;
             d.habilidadesPaso = 0x20000u;
         },
         false},
        {"locked, knocked down",
         [](DatosPuerta& p, DatosPersonajeInteraccion&, Bicho&) { p.cerradaConLlave = p.derribada = 1; }, true},
        {"locked, knockable, knocker",
         [](DatosPuerta& p, DatosPersonajeInteraccion& d, Bicho&) {
             p.cerradaConLlave = 1;
             d.habilidadesPaso = 0x20000u;
         },
         true},
        {"locked, not knockable, knocker",
         [](DatosPuerta& p, DatosPersonajeInteraccion& d, Bicho&) {
             p.cerradaConLlave = 1;
             p.derribable = 0;
             d.habilidadesPaso = 0x20000u;
         },
         false},
        {"blowtorch door, blowtorch",
         [](DatosPuerta& p, DatosPersonajeInteraccion& d, Bicho&) {
             p.abribleConSoplete = p.cerradaConLlave = 1;
             d.palabraEstado = 0x200000u;
         },
         true},
        {"blowtorch door, none", [](DatosPuerta& p, DatosPersonajeInteraccion&, Bicho&) { p.abribleConSoplete = 1; },
         false},
        {"padlock, cutter",
         [](DatosPuerta& p, DatosPersonajeInteraccion& d, Bicho&) {
             p.candada = 1;
             d.segundaPalabra = 0x10000u;
         },
         true},
        {"padlock, no cutter", [](DatosPuerta& p, DatosPersonajeInteraccion&, Bicho&) { p.candada = 1; }, false},
        {"water door, walking", [](DatosPuerta& p, DatosPersonajeInteraccion&, Bicho&) { p.tipoPuerta = 6; }, false},
        {"water door, swimming",
         [](DatosPuerta& p, DatosPersonajeInteraccion&, Bicho& b) {
             p.tipoPuerta = 6;
             b.SetEstadoFisico(5);
         },
         true},
        {"small only", [](DatosPuerta& p, DatosPersonajeInteraccion&, Bicho&) { p.soloCanijos = 1; }, false},
        {"diving, diver",
         [](DatosPuerta& p, DatosPersonajeInteraccion& d, Bicho&) {
             p.modoAlEntrar = 2;
             d.habilidadesPaso = 0x20u;
         },
         true},
        {"diving, carrying",
         [](DatosPuerta& p, DatosPersonajeInteraccion& d, Bicho& b) {
             p.modoAlEntrar = 2;
             d.habilidadesPaso = 0x20u;
             b.SetEstadoFisico(27);
         },
         false},
        {"swimming mode, no swimmer", [](DatosPuerta& p, DatosPersonajeInteraccion&, Bicho&) { p.modoAlEntrar = 4; },
         false},
        {"swimming mode, swimmer",
         [](DatosPuerta& p, DatosPersonajeInteraccion& d, Bicho&) {
             p.modoAlEntrar = 4;
             d.habilidadesPaso = 0x4u;
         },
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        DatosPuerta nueva;
        nueva.inutilizada = 0;
        puerta.SetDatosTipo(&nueva);
        mundo.datos = {};
        personaje.SetEstadoFisico(1);
        c.prepara(nueva, mundo.datos, personaje);
        EXPECT_EQ(PuedeAbrirPuerta(&puerta, &personaje), c.puede);
    }
    // The entering-mode rule alone.
    DatosPuerta regla;
    puerta.SetDatosTipo(&regla);
    mundo.datos = {};
    regla.modoAlEntrar = 2;
    EXPECT_FALSE(PersonajePuedeAbrirCerradura(&puerta, &personaje));
    regla.modoAlEntrar = 3;
    EXPECT_TRUE(PersonajePuedeAbrirCerradura(&puerta, &personaje));
    // The running mission's developer invulnerability opens everything; a door without data never
    // opens otherwise.
    regla.cerradaConLlave = 1;
    {
        prueba_mision::MisionEnCurso mision;
        mision.SetInterruptor(1, true);
        EXPECT_TRUE(PuedeAbrirPuerta(&puerta, &personaje));
    }
    puerta.SetDatosTipo(nullptr);
    EXPECT_FALSE(PuedeAbrirPuerta(&puerta, &personaje));
}

TEST_F(Pasos, SectorDoors)
{
    Bicho sector;
    sector.PonTipoCompor(52);
    mundo.sector = &sector;
    struct Caso {
        DatosPuertaSector puerta;
        uint32_t estado;
        uint32_t segunda;
        bool puede;
    };
    const Caso casos[] = {
        {{0, 0, 0, 0, 0}, 0, 0, true},
        {{1, 0, 0, 0, 0}, 0x40000000u, 0, false},  // blocked, not forcible
        {{1, 1, 0, 0, 0}, 0x40000000u, 0, true},  // blocked, forcible, forcer
        {{0, 1, 0, 0, 0}, 0, 0, false},  // forcible without forcer
        {{0, 0, 1, 0, 0}, 0, 0, false},  // closed by event
        {{0, 0, 0, 1, 0}, 0, 0, false},  // padlocked
        {{0, 0, 0, 1, 0}, 0, 0x10000u, true},
        {{0, 0, 0, 0, 2}, 0, 0, false},  // a diving entrance without the ability
    };
    for (const Caso& c : casos) {
        mundo.datosSector = c.puerta;
        mundo.datos.palabraEstado = c.estado;
        mundo.datos.segundaPalabra = c.segunda;
        EXPECT_EQ(PuedeAbrirPuertaSector(&sector, &personaje), c.puede)
            << int(c.puerta.bloqueada) << int(c.puerta.forzable) << int(c.puerta.cerradaPorEvento)
            << int(c.puerta.candada) << c.puerta.modoAlEntrar;
    }
    mundo.sector = nullptr;
    mundo.datosSector = {};
    EXPECT_FALSE(PuedeAbrirPuertaSector(&sector, &personaje));
}

TEST_F(Pasos, WindowActions)
{
    Cable cable;
    // Jumping out: needs both options, the third-word bit, then one of the ways down.
    mundo.datos.terceraPalabra = 0x20u;
    EXPECT_FALSE(PuedeUsarVentanaModo(&ventana, &personaje));
    V().cable = &cable;
    mundo.datos.habilidadesVentana = 0x2u;
    EXPECT_TRUE(PuedeUsarVentanaModo(&ventana, &personaje));  // a cable, though no floor in front
    V().banderas = BANDERA_VENTANA_SALTA;
    EXPECT_FALSE(PuedeUsarVentanaModo(&ventana, &personaje));
    V().banderas = BANDERA_VENTANA_SALTA | BANDERA_VENTANA_PASA | BANDERA_VENTANA_IMPULSO;
    V().cable = nullptr;
    mundo.datos.habilidadesVentana = 0x20u;
    EXPECT_TRUE(PuedeUsarVentanaModo(&ventana, &personaje));  // through the plain jump
    EXPECT_TRUE(PuedeSaltarPorVentana(&ventana, &personaje));
    V().soloCanijos = 1;
    personaje.SetEstado(PALABRA_ENTIDAD, 0x400u);
    EXPECT_FALSE(PuedeSaltarPorVentana(&ventana, &personaje));
    V().soloCanijos = 0;
    // An open window is still free for the character that uses it.
    V().abierta = 1;
    EXPECT_FALSE(PuedeSaltarPorVentana(&ventana, &personaje));
    personaje.SetVentanaEnUso(&ventana, false);
    EXPECT_TRUE(PuedeSaltarPorVentana(&ventana, &personaje));
    personaje.QuitaVentanaEnUso();
    V().abierta = 0;

    // Squeezing through: on a facade only the window of its group, else one without facade.
    DescripcionFachada fachada;
    fachada.grupo = 3;
    V().colarse = 1;
    EXPECT_FALSE(GetSalidaVentanaPara(&ventana, &personaje));
    mundo.datos.habilidadesPaso = 0x100u;
    EXPECT_TRUE(GetSalidaVentanaPara(&ventana, &personaje));
    personaje.SetEstadoFisico(37);
    mundo.datos.grupoFachada = 3;
    EXPECT_FALSE(GetSalidaVentanaPara(&ventana, &personaje));
    V().fachada = &fachada;
    EXPECT_TRUE(GetSalidaVentanaPara(&ventana, &personaje));
    personaje.SetEstadoFisico(1);
    EXPECT_FALSE(GetSalidaVentanaPara(&ventana, &personaje));
    V().fachada = nullptr;

    // From a cable: the window must be one of the cable's ends.
    mundo.datos.cable = &cable;
    EXPECT_FALSE(PuedeUsarVentanaCerca(&ventana, &personaje));
    EXPECT_FALSE(PuedeSeguirEnVentana(&ventana, &cable, &personaje));
    cable.ventanaFinal = &ventana;
    EXPECT_TRUE(PuedeUsarVentanaCerca(&ventana, &personaje));
    EXPECT_TRUE(PuedeSeguirEnVentana(&ventana, &cable, &personaje));
    EXPECT_FALSE(PuedeSeguirEnVentana(&contraparte, &cable, &personaje));

    // The scene forms: in a marked-off scene only.
    EXPECT_FALSE(PuedeUsarVentanaEnEscena(&ventana, &personaje));
    EXPECT_FALSE(PuedeUsarVentanaVisible(&ventana, &personaje, false));
    escenas.apagadas = 1;
    EXPECT_TRUE(PuedeUsarVentanaEnEscena(&ventana, &personaje));
    EXPECT_TRUE(PuedeUsarVentanaVisible(&ventana, &personaje, false));
}

TEST_F(Pasos, AimingThroughAWindowWithinThirtyDegrees)
{
    // The window at (100, 0) faces back toward the origin; the character stands at a bearing.
    struct Caso {
        float x, y;
        uint32_t modo;
        bool puede;
    };
    const Caso casos[] = {
        {0, 0, 0, true},
        {100 - 100 * 0.87f, 100 * 0.49f, 0, true},  // about 29 degrees off
        {100 - 100 * 0.86f, 100 * 0.51f, 0, false},  // about 31 degrees off
        {200, 0, 0, false},  // behind the window
        {0, 0, 0x800000u, false},
    };
    for (const Caso& c : casos) {
        personaje.PonPosicion({c.x, c.y, 0});
        mundo.datos.palabraModo = c.modo;
        EXPECT_EQ(PuedeUsarVentana(&ventana, &personaje, false), c.puede) << c.x << " " << c.y;
    }
    mundo.datos.palabraModo = 0;
    personaje.PonPosicion({0, 0, 0});
    // A scene marked off refuses, unless the mode word lifts the condition.
    escenas.apagadas = 1;
    EXPECT_FALSE(PuedeUsarVentana(&ventana, &personaje, false));
    mundo.datos.palabraModo = 0x1000u;
    EXPECT_TRUE(PuedeUsarVentana(&ventana, &personaje, false));
    // From a window in use, its counterpart and the target must face each other.
    Bicho usada, enfrente;
    usada.PonTipoCompor(1);
    usada.SetDatosTipo(&datoAcceso);
    usada.SetPoligono(&suelo[0]);
    mundo.ventanas[&usada].enlazada = &enfrente;
    personaje.SetVentanaEnUso(&usada, false);
    enfrente.PonPosicion({0, 0, 0});
    enfrente.SetAngulo(0);  // toward +x, where the target window stands
    EXPECT_TRUE(PuedeUsarVentana(&ventana, &personaje, false));
    enfrente.SetAngulo(0x40000000u);
    EXPECT_FALSE(PuedeUsarVentana(&ventana, &personaje, false));
}

TEST_F(Pasos, FacadePermissions)
{
    DescripcionFachada d;
    d.grupo = 4;
    struct Caso {
        uint32_t flags;
        uint32_t tercera;
        uint32_t paso;
        int32_t grupo;
        bool puede;
    };
    const Caso casos[] = {
        {FACHADA_CRAMPEABLE, 0x40000u, 0x800u, -1, true},
        {FACHADA_CRAMPEABLE, 0x40000u, 0x1000u, -1, false},
        {FACHADA_ESCALABLE, 0x40000u, 0x1000u, -1, true},
        {FACHADA_ESCALABLE, 0, 0x1000u, -1, false},
        {FACHADA_ESCALABLE, 0x40000u, 0x1000u, 4, true},
        {FACHADA_ESCALABLE, 0x40000u, 0x1000u, 5, false},
        {0, 0x40000u, 0x1800u, -1, false},
    };
    for (const Caso& c : casos) {
        d.flags = c.flags;
        mundo.datos.terceraPalabra = c.tercera;
        mundo.datos.habilidadesPaso = c.paso;
        mundo.datos.grupoFachada = c.grupo;
        EXPECT_EQ(GetPermisoPaso(&d, &personaje), c.puede)
            << c.flags << " " << c.tercera << " " << c.paso << " " << c.grupo;
    }
    EXPECT_FALSE(GetPermisoPaso(nullptr, &personaje));
}

TEST_F(Pasos, WallPassagesOfKindOneAndFour)
{
    struct Caso {
        int32_t tipo;
        bool conDatos;
        bool uno;
        bool cuatro;  // a facade wall not bound to any description
    };
    const Caso casos[] = {
        {TIPO_AREA_MURO_ESCALABLE, true, true, false},
        {TIPO_AREA_MURO_ESCALABLE, false, false, false},
        {TIPO_AREA_FACHADA, true, false, false},
        {TIPO_AREA, true, false, false},
    };
    mundo.datos.terceraPalabra = 0x40000u;
    mundo.datos.habilidadesPaso = 0x1800u;
    for (const Caso& c : casos) {
        Area muro;
        muro.numTipo = c.tipo;
        mundo.conDatos = c.conDatos ? &personaje : nullptr;
        EXPECT_EQ(PuedeUsarPasoDeTipo1(&muro, &personaje), c.uno) << c.tipo;
        EXPECT_EQ(PuedeUsarPasoDeTipo4(&muro, &personaje), c.cuatro) << c.tipo;
    }
    EXPECT_FALSE(PuedeUsarPasoDeTipo1(nullptr, &personaje));
}

TEST_F(Pasos, CabinWithAnAllowedPassenger)
{
    Habitaculo* cabina = reinterpret_cast<Habitaculo*>(&datoAcceso);
    Bicho aliado, enemigo;
    aliado.SetBandoDefinido(BANDO_ALIADO);
    mundo.habitaculo = cabina;
    mundo.otrosDatos[&aliado].habilidadesPaso = 0x1000000u;
    mundo.otrosDatos[&enemigo].habilidadesPaso = 0x1000000u;
    mundo.pasajeros = {&enemigo};
    EXPECT_FALSE(HayPersonajeConPermiso(cabina));
    mundo.pasajeros = {&enemigo, &aliado};
    EXPECT_TRUE(HayPersonajeConPermiso(cabina));
    mundo.otrosDatos[&aliado].habilidadesPaso = 0;
    EXPECT_FALSE(HayPersonajeConPermiso(cabina));
    EXPECT_FALSE(HayPersonajeConPermiso(nullptr));
}

TEST(PuntoCercaDeRecorrido, DistanceToTheCableOnScreen)
{
    // A view looking straight down: screen x is world x, screen y is minus world y.
    GETransformacion vista;
    Cable cable;
    cable.configurado = 1;
    cable.nodos.resize(2);
    cable.nodos[0].x = 0;
    cable.nodos[1].x = 100;
    struct Caso {
        float x, y;
        bool cerca;
    };
    const Caso casos[] = {
        {50, 0, true}, {50, 3.4f, true},  {50, 3.5f, false}, {50, -3.6f, false},
        {-3, 0, true}, {-3.5f, 0, false}, {103, 0, true},    {104, 0, false},
    };
    for (const Caso& c : casos) {
        const float p[2] = {c.x, c.y};
        EXPECT_EQ(PuntoCercaDeRecorrido(p, &vista, &cable), c.cerca) << c.x << " " << c.y;
    }
    const float p[2] = {50, 0};
    EXPECT_FALSE(PuntoCercaDeRecorrido(p, nullptr, &cable));
    cable.configurado = 0;
    EXPECT_FALSE(PuntoCercaDeRecorrido(p, &vista, &cable));
}

}  // namespace
