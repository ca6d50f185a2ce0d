// The firearm and ranged-weapon cursor actions. The interaction tests read the character's data
// from a face that grants every weapon here; the reach geometry is what the small two-scene world
// gives (a target in the other scene is out of reach), so the free-order flag decides most rows.
// Each table gives (weapon, pointer, character, free flag) and the cursor and the order sent.
#include "AccionesCursorPrueba.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Navegacion/DatosAproximacion.h"
#include "Juego/Ordenes/AccionCursorApuntaPorTransfer.h"
#include "Juego/Ordenes/AccionCursorArmaEstaticaDispara.h"
#include "Juego/Ordenes/AccionCursorDispVentana.h"
#include "Juego/Ordenes/AccionCursorDisparaArpon.h"
#include "Juego/Ordenes/AccionCursorDisparaBazooka.h"
#include "Juego/Ordenes/AccionCursorDisparaLanzallamas.h"
#include "Juego/Ordenes/AccionCursorDisparaMetralleta.h"
#include "Juego/Ordenes/AccionCursorDisparaPistolaABicho.h"
#include "Juego/Ordenes/AccionCursorDisparaRifle.h"
#include "Juego/Ordenes/AccionCursorDisparaRifleCorto.h"
#include "Juego/Ordenes/AccionCursorDisparaTirachinas.h"
#include "Juego/Ordenes/AccionCursorLanzaCuchillo.h"
#include "Juego/Ordenes/AccionCursorVehiculoDispara.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"
#include "Juego/Ordenes/ServiciosContextual.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "comun/GrabaEnMemoria.h"

namespace {

using namespace prueba_acciones;

// The answers of the tests plus the panel's free-order flag and the gunner seat.
class ServiciosArmas : public ServiciosPrueba {
public:
    bool IsOrdenLibre() override { return libre; }
    bool libre = false;
};

class ContextualArmas : public ServiciosContextual {
public:
    int32_t GetArtillero(const Bicho* b) override { return b == artillero ? 1 : 0; }
    const Bicho* artillero = nullptr;
};

// Every character has data with every weapon.
class DatosConArmas : public ServiciosInteraccion {
public:
    bool GetDatosPersonaje(const Bicho*, DatosPersonajeInteraccion& d) override
    {
        if (!conDatos) return false;
        d.palabraEstado = d.segundaPalabra = d.terceraPalabra = 0xFFFFFFFFu;
        for (int32_t& a : d.armas) a = 1;
        return true;
    }
    bool conDatos = true;
};

class Armas : public AccionesCursor {
protected:
    void SetUp() override
    {
        AccionesCursor::SetUp();
        PonServiciosAccionesCursor(&armas);
        interaccionAnterior = &GetServiciosInteraccion();
        PonServiciosInteraccion(&datos);
        PonServiciosContextual(&contextual);
        // A soldier that may be shot at, far in the other scene; a crate that may not be.
        for (Bicho* b : {&soldado, &caja}) b->SetPoligono(GetPoligono(1, 1));
        soldado.SetEscenario(1);
        soldado.SetEstado(PALABRA_COMPOR_1, CLASE_DISPARABLE);
        soldado.SetEstado(PALABRA_COMPOR_1, CLASE_DISPARABLE | 0x4);
        caja.SetEscenario(1);
    }
    void TearDown() override
    {
        PonServiciosContextual(nullptr);
        PonServiciosInteraccion(interaccionAnterior);
        AccionesCursor::TearDown();
    }
    // A click of that kind on the pick: the order sent (type 0 for none).
    Orden Clic(AccionCursor& accion, const PuntoCursor& punto, Bicho* personaje, int32_t tipo = RATON_CLIC,
               int32_t teclas = 0)
    {
        accion.ProcesaRaton(Evento(tipo, punto, teclas), personaje);
        return Enviada();
    }

    ServiciosArmas armas;
    DatosConArmas datos;
    ContextualArmas contextual;
    ServiciosInteraccion* interaccionAnterior = nullptr;
    Bicho soldado, caja;
};

TEST_F(Armas, LasArmasADistanciaSegunAlcanceYModoLibre)
{
    AccionCursorDisparaMetralleta metralleta;
    AccionCursorDisparaRifleCorto rifle;
    AccionCursorDisparaTirachinas tirachinas;
    AccionCursorDisparaArpon arpon;
    for (AccionCursorArmaDistancia* a :
         std::initializer_list<AccionCursorArmaDistancia*>{&metralleta, &rifle, &tirachinas, &arpon}) {
        ASSERT_EQ(a->InicializaFila(nullptr), 0);
        EXPECT_EQ(a->InicializaFila(nullptr), 1) << "the second initialisation reports the first";
    }
    enum Blanco { NADA, SOLDADO, CAJA };
    const struct {
        const char* caso;
        AccionCursorArmaDistancia* arma;
        Blanco blanco;
        bool libre;
        int32_t cursor, tipo;
    } casos[] = {
        {"machine gun, far soldier, free mode", &metralleta, SOLDADO, true, 164, V_DISPARA_METRALLETA_A_BICHO},
        {"machine gun, far soldier, reach tested", &metralleta, SOLDADO, false, 165, V_NULO},
        {"machine gun, far point, free mode", &metralleta, NADA, true, 164, V_DISPARA_METRALLETA_A_POSICION},
        {"machine gun, crate in front of a point", &metralleta, CAJA, true, 165, V_NULO},
        {"short rifle, far soldier, free mode", &rifle, SOLDADO, true, 165, V_NULO},
        {"short rifle, far point, free mode: the click still fires", &rifle, NADA, true, 165,
         V_DISPARA_RIFLECORTO_A_POSICION},
        {"short rifle, far point, reach tested", &rifle, NADA, false, 165, V_NULO},
        {"slingshot, far soldier, free mode", &tirachinas, SOLDADO, true, 164, V_DISPARA_TIRACHINAS_A_BICHO},
        {"slingshot, far point, free mode", &tirachinas, NADA, true, 164, V_DISPARA_TIRACHINAS_A_POSICION},
        {"harpoon, far soldier, free mode", &arpon, SOLDADO, true, 164, V_DISPARA_ARPON_A_BICHO},
        {"harpoon, crate in front of a point", &arpon, CAJA, true, 164, V_DISPARA_ARPON_A_POSICION},
        {"harpoon, far point, reach tested", &arpon, NADA, false, 165, V_NULO},
    };
    Personaje p;
    for (const auto& c : casos) {
        armas.libre = c.libre;
        Bicho* b = c.blanco == SOLDADO ? &soldado : c.blanco == CAJA ? &caja : nullptr;
        const PuntoCursor punto = Punto(115, 5, 1, 1, b);
        EXPECT_EQ(c.arma->GetCursor(punto, &p.bicho), c.cursor) << c.caso;
        const Orden o = Clic(*c.arma, punto, &p.bicho, RATON_DOBLE_CLIC);
        EXPECT_EQ(o.tipo, c.tipo) << c.caso;
        if (o.tipo != V_NULO) {
            EXPECT_EQ(o.correr, 1) << c.caso;
        }
        if (const ParametrosBicho* pb = o.Get<ParametrosBicho>()) {
            EXPECT_EQ(pb->bicho, b) << c.caso;
        }
        if (const ParametrosPunto* pp = o.Get<ParametrosPunto>()) {
            EXPECT_EQ(pp->pos.poligono, GetPoligono(1, 1)) << c.caso;
            EXPECT_EQ(pp->pos.x, 115.0f) << c.caso;
        }
    }
    // Without the character's data nothing can be hit; without a pick neither.
    armas.libre = true;
    datos.conDatos = false;
    EXPECT_EQ(metralleta.GetCursor(Punto(115, 5, 1, 1, &soldado), &p.bicho), 165);
    EXPECT_EQ(Clic(metralleta, Punto(115, 5, 1, 1, &soldado), &p.bicho).tipo, V_NULO);
    datos.conDatos = true;
    EXPECT_EQ(metralleta.GetCursor(PuntoCursor{}, &p.bicho), 165);
}

TEST_F(Armas, ApuntarYVigilarZonaConLasArmasADistancia)
{
    AccionCursorDisparaMetralleta metralleta;
    AccionCursorDisparaRifleCorto rifle;
    AccionCursorDisparaTirachinas tirachinas;
    AccionCursorDisparaArpon arpon;
    AccionCursorDisparaBazooka bazooka;
    ASSERT_EQ(bazooka.InicializaFila(nullptr), 0);
    EXPECT_EQ(bazooka.InicializaFila(nullptr), 1);
    Personaje p;
    p.Palabra(PALABRA_HABILIDADES) = HABILIDAD_ARMADO;
    const struct {
        const char* caso;
        AccionCursor* accion;
        int32_t tipoArma, capacidadPistola, municion, teclas, escena;
        int32_t tipo;
    } casos[] = {
        {"machine gun, Ctrl, a drawn pistol with ammunition", &metralleta, 1, 1, 3, 2, 0, V_VIGILA_ZONA},
        {"the same character holding the harpoon", &metralleta, 5, 1, 3, 2, 0, V_NULO},
        {"a pistol without ammunition", &metralleta, 1, 1, 0, 2, 0, V_NULO},
        {"a pistol without its capability", &metralleta, 1, 0, 3, 2, 0, V_NULO},
        {"without Ctrl", &metralleta, 1, 1, 3, 0, 0, V_NULO},
        {"Ctrl and Shift", &metralleta, 1, 1, 3, 3, 0, V_NULO},
        {"a floor in another scene", &metralleta, 1, 1, 3, 2, 1, V_NULO},
        {"short rifle, Ctrl", &rifle, 1, 1, 3, 2, 0, V_VIGILA_ZONA},
        {"bazooka, Ctrl, a drawn pistol", &bazooka, 1, 1, 3, 2, 0, V_VIGILA_ZONA},
        {"slingshot: no zone watch", &tirachinas, 1, 1, 3, 2, 0, V_NULO},
        {"harpoon: no zone watch", &arpon, 1, 1, 3, 2, 0, V_NULO},
    };
    for (const auto& c : casos) {
        p.parametros.tipoArma = c.tipoArma;
        p.parametros.municionPistola = c.municion;
        p.Palabra(PALABRA_ARMAS) = c.capacidadPistola ? 0x40 : 0;
        const float x = c.escena == 0 ? 5.0f : 105.0f;
        EXPECT_EQ(Clic(*c.accion, Punto(x, 5, c.escena, 0), &p.bicho, RATON_SUELTA_DERECHO, c.teclas).tipo, c.tipo)
            << c.caso;
    }
    // A scripted ally needs no weapon at all.
    Bicho chusma;
    chusma.SetTipoCompor(TIPO_CURSOR_CHUSMA, nullptr);
    chusma.SetEscenario(0);
    EXPECT_EQ(Clic(metralleta, Punto(5, 5, 0, 0), &chusma, RATON_SUELTA_DERECHO, 2).tipo, V_VIGILA_ZONA);

    // Aiming: the pointer's moves turn the aim only while the character aims; the slingshot
    // never from a window.
    armas.libre = true;
    const struct {
        const char* caso;
        AccionCursor* accion;
        uint32_t estado;
        bool ventana;
        int32_t tipo;
    } apunta[] = {
        {"machine gun aiming at a point it can hit", &metralleta, ESTADO_APUNTANDO, false, V_APUNTA_A_DIRECCION},
        {"machine gun not aiming", &metralleta, 0, false, V_NULO},
        {"slingshot aiming in its scene", &tirachinas, ESTADO_APUNTANDO, false, V_APUNTA_A_DIRECCION},
        {"slingshot aiming from a window", &tirachinas, ESTADO_APUNTANDO, true, V_NULO},
        {"bazooka aiming", &bazooka, ESTADO_APUNTANDO, false, V_APUNTA_A_DIRECCION},
    };
    Bicho ventana;
    for (const auto& c : apunta) {
        p.Palabra(PALABRA_ESTADO) = c.estado;
        p.bicho.SetObjetoPaso(PASO_VENTANA, c.ventana ? &ventana : nullptr);
        c.accion->MueveRaton(Evento(RATON_MUEVE, Punto(5, 5, 0, 0)), &p.bicho);
        EXPECT_EQ(Enviada().tipo, c.tipo) << c.caso;
    }
    p.bicho.SetObjetoPaso(PASO_VENTANA, nullptr);

    // Drawing (bit 0x8000) keeps a firearm in hand on a right click; the knife never does.
    AccionCursorLanzaCuchillo cuchillo;
    p.Palabra(PALABRA_ESTADO) = ESTADO_DIBUJANDO;
    for (AccionCursor* a : std::initializer_list<AccionCursor*>{&metralleta, &rifle, &tirachinas, &arpon, &bazooka})
        EXPECT_FALSE(a->IsCancelablePorClicDerecho(&p.bicho));
    EXPECT_TRUE(cuchillo.IsCancelablePorClicDerecho(&p.bicho));
    p.Palabra(PALABRA_ESTADO) = 0;
    EXPECT_TRUE(metralleta.IsCancelablePorClicDerecho(&p.bicho));
}

TEST_F(Armas, ElCuchilloSeLanzaAlBlancoOAlPunto)
{
    AccionCursorLanzaCuchillo cuchillo;
    ASSERT_EQ(cuchillo.InicializaFila(nullptr), 0);
    GetPoligono(1, 2)->tipoTerreno = TERRENO_CURSOR_AGUA;
    Bicho nadador;
    nadador.SetPoligono(GetPoligono(1, 2));
    nadador.SetEstado(PALABRA_COMPOR_1, 0x4);
    const struct {
        const char* caso;
        Bicho* blanco;
        int32_t poligono;
        bool libre;
        int32_t evento;
        int32_t cursor, tipo;
    } casos[] = {
        {"a soldier, free mode", &soldado, 1, true, RATON_CLIC, 9, V_LANZA_CUCHILLO_A_BICHO},
        {"dry floor, free mode", nullptr, 1, true, RATON_CLIC, 8, V_LANZA_CUCHILLO_A_POS},
        {"dry floor, a double click", nullptr, 1, true, RATON_DOBLE_CLIC, 8, V_LANZA_CUCHILLO_A_POS},
        {"something no knife harms, over dry floor", &caja, 1, true, RATON_CLIC, 8, V_LANZA_CUCHILLO_A_POS},
        {"a soldier over water: the cursor says no, the click still throws", &nadador, 2, true, RATON_CLIC, 7,
         V_LANZA_CUCHILLO_A_BICHO},
        {"water", nullptr, 2, true, RATON_CLIC, 7, V_NULO},
        {"no floor", nullptr, -1, true, RATON_CLIC, 7, V_NULO},
        {"a far point, reach tested", nullptr, 1, false, RATON_CLIC, 7, V_NULO},
        {"a far soldier, reach tested", &soldado, 1, false, RATON_CLIC, 7, V_NULO},
        {"a right click", nullptr, 1, true, RATON_SUELTA_DERECHO, 8, V_NULO},
    };
    Personaje p;
    for (const auto& c : casos) {
        armas.libre = c.libre;
        const PuntoCursor punto = Punto(115, 5, 1, c.poligono, c.blanco);
        EXPECT_EQ(cuchillo.GetCursor(punto, &p.bicho), c.cursor) << c.caso;
        const Orden o = Clic(cuchillo, punto, &p.bicho, c.evento);
        EXPECT_EQ(o.tipo, c.tipo) << c.caso;
        if (const ParametrosPunto* pp = o.Get<ParametrosPunto>()) {
            EXPECT_EQ(pp->pos.poligono, punto.PoligonoSuelo);
        }
    }
    // From a window only the scene beyond it counts, even for the reach tests.
    armas.libre = false;
    Bicho ventana;
    DatosVentana datosVentana;
    datosVentana.escenaSalida = 0;
    ventana.SetTipoCompor(TIPO_CURSOR_VENTANA, &datosVentana);
    p.bicho.SetObjetoPaso(PASO_VENTANA, &ventana);
    EXPECT_EQ(cuchillo.GetCursor(Punto(115, 5, 1, 1, &soldado), &p.bicho), 7) << "a soldier in another scene";
    EXPECT_EQ(Clic(cuchillo, Punto(115, 5, 1, 1, &soldado), &p.bicho).tipo, V_NULO);
    p.bicho.SetObjetoPaso(PASO_VENTANA, nullptr);
}

TEST_F(Armas, ElBazookaEnModoLibreNoDisparaAUnPunto)
{
    AccionCursorDisparaBazooka bazooka;
    ASSERT_EQ(bazooka.InicializaFila(nullptr), 0);
    const struct {
        const char* caso;
        Bicho* blanco;
        bool libre;
        int32_t cursor, tipo;
    } casos[] = {
        {"free mode, a far point: shown, not fired", nullptr, true, 164, V_NULO},
        {"free mode, a far soldier: fired without a reach test", &soldado, true, 164, V_DISPARA_BAZOOKA_A_BICHO},
        {"free mode, a crate in front of the point: the point shows", &caja, true, 164, V_NULO},
        {"reach tested, a far soldier", &soldado, false, 165, V_NULO},
        {"reach tested, a far point", nullptr, false, 165, V_NULO},
    };
    Personaje p;
    for (const auto& c : casos) {
        armas.libre = c.libre;
        const PuntoCursor punto = Punto(115, 5, 1, 1, c.blanco);
        EXPECT_EQ(bazooka.GetCursor(punto, &p.bicho), c.cursor) << c.caso;
        EXPECT_EQ(Clic(bazooka, punto, &p.bicho).tipo, c.tipo) << c.caso;
    }
    EXPECT_EQ(bazooka.GetCursor(PuntoCursor{}, &p.bicho), 165) << "no pick";
    EXPECT_TRUE(bazooka.IsValidoSobreBicho(&soldado, &p.bicho));
    EXPECT_FALSE(bazooka.IsValidoSobreBicho(&caja, &p.bicho));
}

TEST_F(Armas, ClicsDerechosYFuegoSostenido)
{
    AccionCursorDisparaRifle rifle;
    AccionCursorDispVentana dispVentana;
    AccionCursorApuntaPorTransfer transfer;
    AccionCursorDisparaLanzallamas lanzallamas;
    AccionCursorVehiculoDispara vehiculo;
    AccionCursorArmaEstaticaDispara estatica;
    ASSERT_EQ(transfer.InicializaFila(FilasAccionesCursor[28].parametros), 0);
    Personaje p;
    Bicho ventana;
    enum Ajuste { NADA, MIRA_EN_VENTANA, APUNTA_POR_VENTANA, ARTILLERO };
    const struct {
        const char* caso;
        AccionCursor* accion;
        Ajuste ajuste;
        int32_t evento, teclas, poligono;
        int32_t tipo;
    } casos[] = {
        {"rifle, right click: holster", &rifle, NADA, RATON_SUELTA_DERECHO, 0, 0, V_ENFUNDA_ARMA},
        {"rifle, right click with the scope in a window", &rifle, MIRA_EN_VENTANA, RATON_SUELTA_DERECHO, 0, 0,
         V_SACA_MIRA_DE_VENTANA},
        {"rifle, Ctrl and right click", &rifle, MIRA_EN_VENTANA, RATON_SUELTA_DERECHO, 2, 0, V_NULO},
        {"scope in a window, right click, aiming through it", &dispVentana, APUNTA_POR_VENTANA, RATON_SUELTA_DERECHO, 0,
         0, V_SACA_MIRA_DE_VENTANA},
        {"scope in a window, right click", &dispVentana, NADA, RATON_SUELTA_DERECHO, 2, 0,
         V_DEJA_DE_APUNTAR_POR_TRANSFER},
        {"aiming through a passage, right click", &transfer, NADA, RATON_SUELTA_DERECHO, 0, 0,
         V_DEJA_DE_APUNTAR_POR_TRANSFER},
        {"aiming through a passage, a click on the floor walks", &transfer, NADA, RATON_CLIC, 0, 0, V_VETE_A_PUNTO},
        {"aiming through a passage, no floor", &transfer, NADA, RATON_CLIC, 0, -1, V_NULO},
        {"flamethrower, a click on its scene's floor", &lanzallamas, NADA, RATON_CLIC, 0, 0, V_DISPARA_LANZALLAMAS},
        {"flamethrower, a double click", &lanzallamas, NADA, RATON_DOBLE_CLIC, 0, 0, V_DISPARA_LANZALLAMAS},
        {"flamethrower, the left button released", &lanzallamas, NADA, 517, 0, 0, V_DEJA_DISPARAR_LANZALLAMAS},
        {"flamethrower, no floor", &lanzallamas, NADA, RATON_CLIC, 0, -1, V_NULO},
        {"vehicle gun, right click as gunner", &vehiculo, ARTILLERO, RATON_SUELTA_DERECHO, 0, 0,
         V_SAL_DE_ASIENTO_ARTILLERO},
        {"vehicle gun, right click out of the gunner seat", &vehiculo, NADA, RATON_SUELTA_DERECHO, 0, 0, V_NULO},
        {"vehicle gun, no vehicle", &vehiculo, NADA, RATON_CLIC, 0, 0, V_NULO},
        {"static gun, right click", &estatica, NADA, RATON_SUELTA_DERECHO, 0, 0, V_DEJA_DE_IR},
        {"static gun, no gun to man", &estatica, NADA, RATON_CLIC, 0, 0, V_NULO},
    };
    for (const auto& c : casos) {
        p.parametros.ventanaMira = c.ajuste == MIRA_EN_VENTANA ? &ventana : nullptr;
        p.parametros.ventanaApuntada = c.ajuste == APUNTA_POR_VENTANA ? &ventana : nullptr;
        contextual.artillero = c.ajuste == ARTILLERO ? &p.bicho : nullptr;
        EXPECT_EQ(Clic(*c.accion, Punto(5, 5, 0, c.poligono), &p.bicho, c.evento, c.teclas).tipo, c.tipo) << c.caso;
    }
    // The flamethrower burns on until it is stopped; its cursor never changes.
    lanzallamas.Detiene();
    EXPECT_EQ(Enviada().tipo, V_DEJA_DISPARAR_LANZALLAMAS);
    EXPECT_EQ(lanzallamas.GetCursor(Punto(115, 5, 1, 1, &soldado), &p.bicho), 88);
    EXPECT_EQ(lanzallamas.GetCursor(PuntoCursor{}, nullptr), 88);
    EXPECT_EQ(Clic(lanzallamas, Punto(115, 5, 1, 1), &p.bicho).tipo, V_NULO) << "another scene";
    EXPECT_EQ(vehiculo.GetCursor(Punto(5, 5, 0, 0), &p.bicho), 24);
    EXPECT_EQ(estatica.GetCursor(Punto(5, 5, 0, 0), &p.bicho), 24);

    // Who may give up the weapon on a right click.
    contextual.artillero = nullptr;
    EXPECT_FALSE(vehiculo.IsCancelablePorClicDerecho(&p.bicho));
    contextual.artillero = &p.bicho;
    EXPECT_TRUE(vehiculo.IsCancelablePorClicDerecho(&p.bicho));
    p.Palabra(PALABRA_ESTADO) = ESTADO_DIBUJANDO;
    p.parametros.ventanaApuntada = &ventana;
    EXPECT_FALSE(dispVentana.IsCancelablePorClicDerecho(&p.bicho));
    p.parametros.ventanaApuntada = nullptr;
    EXPECT_TRUE(dispVentana.IsCancelablePorClicDerecho(&p.bicho));
    EXPECT_TRUE(rifle.IsCancelablePorClicDerecho(&p.bicho));
    EXPECT_TRUE(lanzallamas.IsCancelablePorClicDerecho(&p.bicho));
    p.parametros.ventanaMira = nullptr;
}

TEST_F(Armas, LaPistolaPorGeometriaSeDecidePorElBichoApuntado)
{
    AccionCursorDisparaPistolaABicho pistola;
    ASSERT_EQ(pistola.InicializaFila(FilasAccionesCursor[36].parametros), 0);
    Personaje p;
    // A bicho out of reach decides alone, whatever the ground behind it.
    EXPECT_EQ(pistola.GetCursor(Punto(115, 5, 1, 1, &soldado), &p.bicho), 4);
    EXPECT_EQ(pistola.GetCursor(Punto(115, 5, 1, 1), nullptr), 4);
    EXPECT_EQ(Clic(pistola, Punto(115, 5, 1, 1, &soldado), &p.bicho, RATON_SUELTA_DERECHO).tipo, V_NULO);
    EXPECT_TRUE(pistola.IsValidoSobreBicho(&soldado, &p.bicho)) << "mask 2";
    EXPECT_FALSE(pistola.IsValidoSobreBicho(&caja, &p.bicho));
}

// The fields of the configured actions are saved in their order and read back.
TEST_F(Armas, LosCamposSeGuardanEnSuOrden)
{
    AccionCursorApuntaPorTransfer transfer;
    ASSERT_EQ(transfer.InicializaFila(FilasAccionesCursor[28].parametros), 0);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return transfer.Serializa(d, f); });
    const std::vector<uint8_t> esperado = {1, 58, 0, 0, 0, 59, 0, 0, 0, 20, 0, 0, 0, 125, 0, 0, 0, 127, 0, 0, 0};
    EXPECT_EQ(bytes, esperado);
    AccionCursorApuntaPorTransfer leida;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leida.Serializa(d, f); }, bytes), 0);
    Personaje p;
    EXPECT_EQ(leida.GetCursor(Punto(5, 5, 0, 0), &p.bicho), 58);
    EXPECT_EQ(Clic(leida, Punto(5, 5, 0, 0), &p.bicho, RATON_SUELTA_DERECHO).tipo, V_DEJA_DE_APUNTAR_POR_TRANSFER);

    AccionCursorDisparaPistolaABicho pistola;
    ASSERT_EQ(pistola.InicializaFila(FilasAccionesCursor[36].parametros), 0);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return pistola.Serializa(d, f); }),
              (std::vector<uint8_t>{1, 3, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0}));
    AccionCursorArmaEstaticaDispara estatica;
    ASSERT_EQ(estatica.InicializaFila(nullptr), 0);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return estatica.Serializa(d, f); }).size(), 17u);
    // A save cut short fails.
    AccionCursorArmaEstaticaDispara corta;
    EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return corta.Serializa(d, f); },
                             std::vector<uint8_t>{1, 0, 0, 0, 0, 0}),
              0);
}

// The reach of a mounted gun depends on its kind; in this world only the kinds that use action 43
// (10 and 15) reach the floor in front of the character.
TEST_F(Armas, ElArmaEstaticaAlcanzaSegunSuTipo)
{
    AccionCursorArmaEstaticaDispara estatica;
    ASSERT_EQ(estatica.InicializaFila(nullptr), 0);
    Personaje p;
    p.bicho.SetPoligono(GetPoligono(0, 0));
    p.bicho.PonPosicion({2, 5, 0});
    int32_t datosCanon = 0;
    Bicho canon;
    canon.SetTipoCompor(21, &datosCanon);
    p.bicho.PonVehiculo(&canon);
    const struct {
        int32_t tipo;
        Bicho* blanco;
        int32_t poligono;
        int32_t cursor, orden;
    } casos[] = {
        {10, nullptr, 0, 23, V_ARMA_ESTATICA_DISPARA_POSICION},
        {15, nullptr, 0, 23, V_ARMA_ESTATICA_DISPARA_POSICION},
        {10, &soldado, 0, 23, V_ARMA_ESTATICA_DISPARA_BICHO},
        {10, nullptr, -1, 24, V_NULO},
        {8, nullptr, 0, 24, V_NULO},
        {11, nullptr, 0, 24, V_NULO},
        {12, nullptr, 0, 24, V_NULO},
    };
    for (const auto& c : casos) {
        // The handling record as a save holds it: configured, kind, no points, the rest zero.
        std::vector<uint8_t> bytes(1 + 4 + 4 + 1 + 4 * 4 + 2 * 12, 0);
        bytes[0] = 1;
        bytes[1] = uint8_t(c.tipo);
        DatosAproximacion manejo;
        ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return manejo.GrabaCarga(d, f); }, bytes), 0);
        ASSERT_EQ(manejo.GetTipo(), c.tipo);
        canon.SetDatosAproximacion(&manejo);
        const PuntoCursor punto = Punto(5, 5, 0, c.poligono, c.blanco);
        EXPECT_EQ(estatica.GetCursor(punto, &p.bicho), c.cursor) << c.tipo;
        EXPECT_EQ(Clic(estatica, punto, &p.bicho, RATON_DOBLE_CLIC).tipo, c.orden) << c.tipo;
        canon.SetDatosAproximacion(nullptr);
    }
    p.bicho.PonVehiculo(nullptr);
    EXPECT_FALSE(estatica.IsValidoSobreBicho(&soldado, &p.bicho));
}

// Every weapon cursor action is made in the table the interface reads.
TEST(TablaAccionesArmas, CadaAccionDeArmaSeCreaEnSuIndice)
{
    ASSERT_EQ(CreaAccionesCursor(), 0);
    EXPECT_NE(dynamic_cast<AccionCursorDisparaMetralleta*>(GetAccionCursor(7)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorDisparaRifleCorto*>(GetAccionCursor(8)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorDisparaTirachinas*>(GetAccionCursor(9)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorVehiculoDispara*>(GetAccionCursor(14)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorDisparaRifle*>(GetAccionCursor(17)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorArmaEstaticaDispara*>(GetAccionCursor(21)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorApuntaPorTransfer*>(GetAccionCursor(28)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorDispVentana*>(GetAccionCursor(29)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorDisparaPistolaABicho*>(GetAccionCursor(36)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorDisparaLanzallamas*>(GetAccionCursor(45)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorDisparaBazooka*>(GetAccionCursor(46)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorDisparaArpon*>(GetAccionCursor(65)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorLanzaCuchillo*>(GetAccionCursor(83)), nullptr);
    LiberaAccionesCursor();
}

}  // namespace

namespace {

// The orders these actions fill carry the parameters their types declare: a point order whose type
// took no point would reach its action without a destination.
TEST(OrdenesArmasCursor, CadaOrdenLlevaLosParametrosQueSeLeDan)
{
    const struct {
        int32_t clase;
        std::vector<int32_t> tipos;
    } casos[] = {
        {PARAM_PUNTO,
         {V_DISPARA_PISTOLA_A_POSICION,
          V_DISPARA_RIFLE_A_POSICION,
          V_APUNTA_A_DIRECCION,
          V_VETE_A_PUNTO,
          V_VEHICULO_DISPARA_POSICION,
          V_ARMA_ESTATICA_DISPARA_POSICION,
          V_DISPVENTANA_A_POSICION,
          V_VIGILA_ZONA,
          V_DISPARA_LANZALLAMAS,
          V_DISPARA_BAZOOKA_A_POSICION,
          V_DISPARA_METRALLETA_A_POSICION,
          V_DISPARA_RIFLECORTO_A_POSICION,
          V_DISPARA_TIRACHINAS_A_POSICION,
          V_DISPARA_ARPON_A_POSICION,
          V_LANZA_CUCHILLO_A_POS,
          V_LANZA_GRANADA,
          V_VETE_A_PUNTO_DETECTANDO,
          V_PON_BOMBA_ACT_EN_POSICION,
          V_PON_BOMBA_TIEMPO_EN_POSICION,
          V_PON_MINA_EN_POSICION,
          V_PON_MINACONTRACARRO_EN_POSICION,
          V_LANZA_MOLOTOV,
          V_LANZARCOMIDAPERRO,
          V_LANZARCOMIDAPERRO_NARCOTIZADA,
          V_PON_BOTELLA_EN_POSICION,
          V_PON_BOTELLA_NARCOTIZADA_EN_POSICION,
          V_LANZARTABACO,
          V_LANZA_BOMBA_GAS,
          V_USA_BOMBA_HUMO}},
        {PARAM_BICHO,
         {V_DISPARA_PISTOLA_A_BICHO, V_DISPARA_RIFLE_A_BICHO, V_METE_MIRA_EN_VENTANA, V_APUNTA_POR_TRANSFER,
          V_VEHICULO_DISPARA_BICHO, V_ARMA_ESTATICA_DISPARA_BICHO, V_DISPVENTANA_A_BICHO, V_DISPARA_BAZOOKA_A_BICHO,
          V_DISPARA_METRALLETA_A_BICHO, V_DISPARA_RIFLECORTO_A_BICHO, V_DISPARA_TIRACHINAS_A_BICHO,
          V_DISPARA_ARPON_A_BICHO, V_LANZA_CUCHILLO_A_BICHO, V_LANZA_GRANADA_POR_TRANSFER, V_DESACTIVA_EXPLOSIVO,
          V_LANZA_MOLOTOV_POR_TRANSFER, V_LANZA_BOMBA_GAS_POR_TRANSFER, V_USA_BOMBA_HUMO_EN_VENTANA}},
        {PARAM_DUMMY,
         {V_DISPARA_RIFLE_A_DUMMY, V_DISPVENTANA_A_DUMMY, V_DISPARA_BAZOOKA_A_DUMMY, V_DISPARA_METRALLETA_A_DUMMY,
          V_DISPARA_RIFLECORTO_A_DUMMY, V_DISPARA_TIRACHINAS_A_DUMMY, V_DISPARA_ARPON_A_DUMMY,
          V_LANZA_CUCHILLO_A_DUMMY}},
        {PARAM_TRAMPA, {V_CARGA_EXPLOSIVO_EN_TRAMPA_CABLE}},
        {PARAM_NINGUNO,
         {V_ENFUNDA_ARMA, V_SACA_MIRA_DE_VENTANA, V_DEJA_DE_IR, V_SAL_DE_ASIENTO_ARTILLERO,
          V_DEJA_DE_APUNTAR_POR_TRANSFER, V_DEJA_DISPARAR_LANZALLAMAS}},
    };
    for (const auto& c : casos) {
        for (int32_t tipo : c.tipos) EXPECT_EQ(GetTipoParametrosOrden(tipo), c.clase) << tipo;
    }
}

}  // namespace
