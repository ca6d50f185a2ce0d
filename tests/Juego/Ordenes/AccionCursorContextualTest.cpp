// The context action's catalogue as a table of (pointer, character, object) to (cursor, order):
// doors padlocked and key-locked, knocked down or passed in an invulnerable mission, corpses and
// items that do not fit, a body carried over water, gagging, hidden characters, water and floor;
// and its row, parameters and saved form.
#include "Juego/Ordenes/AccionCursorContextual.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "Juego/Ordenes/ServiciosContextual.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Interfaz/TablasBotones.h"
#include "PanelMochilaPrueba.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

class ServiciosPrueba : public ServiciosAccionesCursor, public ServiciosContextual, public ServiciosMuerte {
public:
    bool IsInvulnerable() override { return invulnerable; }
    void LanzaRespuestaVoz(Bicho* b, int32_t codigo) override { voces.push_back({b, codigo}); }

    bool invulnerable = false;
    std::vector<std::pair<Bicho*, int32_t>> voces;
};

// A character may open a lock exactly when `abre` is set.
class InteraccionPrueba : public ServiciosInteraccion {
public:
    bool GetDatosPersonaje(const Bicho*, DatosPersonajeInteraccion& d) override
    {
        if (!abre) return false;
        d.palabraEstado = d.segundaPalabra = d.terceraPalabra = 0xFFFFFFFFu;
        d.habilidadesPaso = d.habilidadesVentana = 0xFFFFFFFFu;
        return true;
    }
    bool abre = true;
};

class ContextualPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        PonServiciosAccionesCursor(&servicios);
        PonServiciosContextual(&servicios);
        PonServiciosMuerte(&servicios);
        PonServiciosInteraccion(&interaccion);
        const int32_t fila[] = {1, 1, 0, 20, 21, 0};
        ASSERT_EQ(accion.InicializaFila(fila), 0);
        tierra.flags = POLIGONO_TRANSITABLE;
        agua.flags = POLIGONO_TRANSITABLE;
        agua.tipoTerreno = TERRENO_AGUA;
        personaje.SetParametrosPersonaje(&parametros);
        personaje.SetEstadoFisico(1);
        puerta.SetTipoCompor(TIPO_COMPOR_PUERTA, &datosPuerta);
        datosPuerta.inutilizada = 0;
        ASSERT_EQ(CreaTablaItemsIndividuales(), 0);
        panelAnterior = GetPanelOrdenes();
        panel.Instala("[ .TOKEN COMANDO .ITEMS ( IT_CUCHILLO_S ) ]");
    }
    void TearDown() override
    {
        panel.Retira(panelAnterior);
        PonServiciosAccionesCursor(nullptr);
        PonServiciosContextual(nullptr);
        PonServiciosMuerte(nullptr);
        PonServiciosInteraccion(nullptr);
        personaje.SetParametrosPersonaje(nullptr);
    }
    EventoRatonMundo Evento(int32_t tipo, Bicho* objetivo, PoligonoMapa* suelo)
    {
        EventoRatonMundo e;
        e.tipo = tipo;
        e.punto.PuntoMundo[0] = 50;
        e.punto.PuntoMundo[1] = 60;
        e.punto.BichoCursor = objetivo;
        e.punto.PoligonoSuelo = suelo;
        return e;
    }

    ServiciosPrueba servicios;
    InteraccionPrueba interaccion;
    AccionCursorContextual accion;
    // The commando's backpack panel: its knife button is the current item an order sent with the
    // release value lets go.
    prueba_acciones::PanelPrueba panel;
    PanelOrdenes* panelAnterior = nullptr;
    PoligonoMapa tierra, agua;
    Bicho personaje;
    ParametrosPersonaje parametros;
    Bicho puerta;
    DatosPuerta datosPuerta;
};

TEST_F(ContextualPrueba, TheCatalogue)
{
    Bicho cadaver, objeto, soldado, cuerpo;
    objeto.SetDimCuadricula(new DimCuadricula{2, 2, 0});
    struct Caso {
        const char* que;
        std::function<void()> prepara;
        int32_t evento;
        Bicho* objetivo;
        PoligonoMapa* suelo;
        int32_t cursor;
        int32_t orden;  // 0: nothing sent
        int32_t valor;
        bool correr;
    };
    auto ponPuerta = [&](uint32_t usosPersonaje) {
        puerta.SetEstado(PALABRA_COMPOR_2, 0x4);
        parametros.accionesPosibles3 = usosPersonaje;
    };
    const Caso casos[] = {
        {"a plain door", [&] { ponPuerta(0x4); }, 514, &puerta, &tierra, 60, V_USA_TRANSFER, 0, false},
        {"padlocked, no key", [&] { ponPuerta(0x4), datosPuerta.candada = 1; }, 514, &puerta, &tierra, 103, 0, 0,
         false},
        {"padlocked, with the key",
         [&] { ponPuerta(0x4), datosPuerta.candada = 1, parametros.accionesPosibles2 = 0x10000; }, 520, &puerta,
         &tierra, 103, V_ABRE_CON_LLAVE, 0, true},
        {"padlocked, may not open",
         [&] {
             ponPuerta(0x4), datosPuerta.candada = 1, parametros.accionesPosibles2 = 0x10000, interaccion.abre = false;
         },
         514, &puerta, &tierra, 104, 0, 0, false},
        {"key-locked and forceable, with a lock-pick",
         [&] {
             ponPuerta(0x4), datosPuerta.cerradaConLlave = datosPuerta.forzable = 1,
                             parametros.accionesPosibles1 = 0x40000000;
         },
         514, &puerta, &tierra, 101, V_FUERZA_CERRADURA, 0, false},
        {"key-locked, knocked down by the strong one",
         [&] { ponPuerta(0x4), datosPuerta.cerradaConLlave = 1, parametros.accionesPosibles5 = 0x20000; }, 514, &puerta,
         &tierra, 61, V_DERRIBAR_PUERTA, 0, false},
        {"key-locked, in an invulnerable mission",
         [&] { ponPuerta(0x4), datosPuerta.cerradaConLlave = datosPuerta.forzable = 1, servicios.invulnerable = true; },
         514, &puerta, &tierra, 61, V_USA_TRANSFER, 0, false},
        {"a door without the door ability is no target: walk there", [&] { ponPuerta(0); }, 514, &puerta, &tierra, 1,
         V_VETE_A_PUNTO, 0, false},
        {"a corpse with a free towing part",
         [&] {
             cadaver.SetEstado(PALABRA_INTERFAZ, 0x1), parametros.mascaraCoger = 0x1,
                                                       personaje.SetOcupantes(new OcupantesRemolque);
         },
         514, &cadaver, &tierra, 16, V_COGE_CADAVER, 1, false},
        {"a corpse without a towing part: not takeable",
         [&] { cadaver.SetEstado(PALABRA_INTERFAZ, 0x1), parametros.mascaraCoger = 0x1; }, 514, &cadaver, &tierra, 1,
         V_VETE_A_PUNTO, 0, false},
        {"an item that does not fit", [&] { objeto.SetEstado(PALABRA_INTERFAZ, 0x2), parametros.mascaraCoger = 0x2; },
         514, &objeto, &tierra, 17, 0, 0, false},
        {"a knocked-out soldier, by one who can gag",
         [&] { soldado.SetEstado(PALABRA_CRIATURA, 1u << 19), parametros.accionesPosibles5 = 0x40000; }, 514, &soldado,
         &tierra, 147, V_AMORDAZA, 0, false},
        {"a knocked-out soldier, by one who cannot", [&] { soldado.SetEstado(PALABRA_CRIATURA_2, 1u << 1); }, 514,
         &soldado, &tierra, 1, V_VETE_A_PUNTO, 0, false},
        {"water, for a swimmer", [&] { parametros.accionesPosibles5 = 0x4; }, 514, nullptr, &agua, 27, V_NADA_A_PUNTO,
         1, false},
        {"water, for one who cannot swim", [] {}, 514, nullptr, &agua, 1, V_VETE_A_PUNTO, 0, false},
        {"carrying a dead body over water",
         [&] {
             personaje.SetEstadoFisico(27), parametros.cuerpoLlevado = &cuerpo, cuerpo.SetEstado(PALABRA_ENTIDAD, 0x1);
         },
         514, nullptr, &agua, 18, V_TIRA_MUERTO_A_POS, 0, false},
        {"carrying a living body over water",
         [&] { personaje.SetEstadoFisico(27), parametros.cuerpoLlevado = &cuerpo; }, 514, nullptr, &agua, 1,
         V_VETE_A_PUNTO, 0, false},
        {"a right click stops the walk", [] {}, 518, nullptr, &tierra, 1, V_DEJA_DE_IR, 0, false},
        {"a hidden character's right click", [&] { parametros.banderasEstado = 0x40000; }, 518, nullptr, &tierra, 1,
         V_SAL_DEL_ESCONDITE, 0, false},
        {"a hidden character's click in another scene",
         [&] { parametros.banderasEstado = 0x40000, parametros.escondite = &cuerpo; }, 514, nullptr, nullptr, 1,
         V_SAL_DEL_ESCONDITE, 0, false},
        {"out of action: the plain cursor", [&] { personaje.SetEstado(PALABRA_ENTIDAD, 0x1); }, 513, nullptr, &agua, 1,
         0, 0, false},
        {"the floor, running", [] {}, 520, nullptr, &tierra, 1, V_VETE_A_PUNTO, 0, true},
        {"a passage object in use sends nothing", [&] { personaje.SetObjetoPaso(PASO_PUERTA, &puerta); }, 514, nullptr,
         &tierra, 1, 0, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        servicios = ServiciosPrueba{};
        for (Bicho* b : {&personaje, &puerta, &cadaver, &objeto, &soldado, &cuerpo})
            for (PalabraEstadoBicho w : {PALABRA_ENTIDAD, PALABRA_COMPOR_1, PALABRA_COMPOR_2, PALABRA_INTERFAZ,
                                         PALABRA_CRIATURA, PALABRA_CRIATURA_2})
                b->SetEstado(w, 0);
        personaje.SetOcupantes(nullptr);
        interaccion.abre = true;
        parametros.Inicializa();
        parametros.cuerpoLlevado = parametros.escondite = nullptr;
        personaje.SetEstadoFisico(1);
        personaje.SetObjetoPaso(PASO_PUERTA, nullptr);
        datosPuerta.candada = datosPuerta.cerradaConLlave = datosPuerta.forzable = datosPuerta.inutilizada = 0;
        panel.enviadas.clear();
        panel.mochila.PulsaElemento(GetIndiceElementoInterfaz("CUCHILLO"));
        ASSERT_NE(panel.mochila.GetItemActual(), nullptr);
        c.prepara();
        const EventoRatonMundo e = Evento(c.evento, c.objetivo, c.suelo);
        EXPECT_EQ(accion.GetCursor(e.punto, &personaje), c.cursor);
        accion.ProcesaRaton(e, &personaje);
        if (c.orden == 0) {
            EXPECT_TRUE(panel.enviadas.empty()) << panel.enviadas.front().tipo;
            EXPECT_NE(panel.mochila.GetItemActual(), nullptr);
            continue;
        }
        ASSERT_EQ(panel.enviadas.size(), 1u);
        const Orden& o = panel.enviadas[0];
        EXPECT_EQ(o.tipo, c.orden);
        // The value 1 has the panel let its current item go.
        EXPECT_EQ(panel.mochila.GetItemActual() == nullptr, c.valor != 0);
        EXPECT_EQ(o.correr, c.correr ? 1 : 0);
        if (const ParametrosBicho* p = o.Get<ParametrosBicho>()) {
            EXPECT_EQ(p->bicho, c.objetivo);
        }
        if (const ParametrosPunto* p = o.Get<ParametrosPunto>()) {
            EXPECT_EQ(p->pos.x, 50.0f);
            EXPECT_EQ(p->pos.poligono, c.suelo);
        }
    }
    personaje.SetObjetoPaso(PASO_PUERTA, nullptr);
}

TEST_F(ContextualPrueba, AnItemThatDoesNotFitSendsOnlyAVoiceReply)
{
    Bicho objeto;
    objeto.SetDimCuadricula(new DimCuadricula{2, 2, 0});
    objeto.SetEstado(PALABRA_INTERFAZ, 0x2);
    parametros.mascaraCoger = 0x2;
    accion.ProcesaRaton(Evento(514, &objeto, &tierra), &personaje);
    EXPECT_TRUE(panel.enviadas.empty());
    ASSERT_EQ(servicios.voces.size(), 1u);
    EXPECT_EQ(servicios.voces[0].first, &personaje);
    EXPECT_EQ(servicios.voces[0].second, 9);
    // An item without a backpack footprint is taken.
    objeto.SetDimCuadricula(nullptr);
    EXPECT_EQ(accion.GetCursor(Evento(513, &objeto, &tierra).punto, &personaje), 16);
}

TEST_F(ContextualPrueba, TheTargetIsNeverTheCharacterItself)
{
    personaje.SetEstado(PALABRA_COMPOR_1, 0xFFFFFFFFu);
    const int32_t fila[] = {1, 1, -1, 20, 21, 0};
    ASSERT_EQ(accion.InicializaFila(fila), 0);
    EXPECT_FALSE(accion.IsValidoSobreBicho(&personaje, &personaje));
    Bicho otro;
    otro.SetEstado(PALABRA_COMPOR_1, 0x1);
    EXPECT_TRUE(accion.IsValidoSobreBicho(&otro, &personaje)) << "the class mask makes any bicho a target";
    EXPECT_FALSE(accion.IsValidoSobreBicho(&otro, nullptr));
}

TEST_F(ContextualPrueba, WithoutAWalkOrderTheFloorSendsNothing)
{
    const int32_t fila[] = {1, 1, 0, 0, 21, 0};
    ASSERT_EQ(accion.InicializaFila(fila), 0);
    accion.ProcesaRaton(Evento(514, nullptr, &tierra), &personaje);
    EXPECT_TRUE(panel.enviadas.empty());
    EXPECT_FALSE(accion.IsCancelablePorClicDerecho(&personaje));
}

TEST_F(ContextualPrueba, TheRowAndTheSavedForm)
{
    ASSERT_EQ(CreaAccionesCursor(), 0);
    auto* tabla = dynamic_cast<AccionCursorContextual*>(GetAccionCursor(AccionCursorContextual::INDICE));
    ASSERT_NE(tabla, nullptr);
    FlujoEscrituraMemoria escritura(32, 32);
    ASSERT_EQ(tabla->Serializa(GRABA, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    ASSERT_EQ(n, 22u);
    // The flag, then cursor 1, reserved 1, walk order 20, stop order 21, mask 0, cancelable 0.
    const uint8_t esperado[22] = {1, 1, 0, 0, 0, 1, 0, 0, 0, 20, 0, 0, 0, 21, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(datos, datos + n), std::vector<uint8_t>(esperado, esperado + 22));
    AccionCursorContextual copia;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, n);
    ASSERT_EQ(copia.Serializa(CARGA, &lectura), 0);
    EXPECT_TRUE(copia.IsInicializada());
    // The walk order came back: a click on the floor walks.
    copia.ProcesaRaton(Evento(514, nullptr, &tierra), &personaje);
    ASSERT_EQ(panel.enviadas.size(), 1u);
    EXPECT_EQ(panel.enviadas[0].tipo, V_VETE_A_PUNTO);
    LiberaAccionesCursor();

    // Values no field may hold, and a save cut short, fail the load and leave it uninitialised.
    struct Dano {
        size_t en;  // SIZE_MAX: the save is cut to `valor` bytes
        int32_t valor;
        bool byte;
    } danos[] = {{1, 202, false}, {9, 348, false}, {13, -1, false}, {21, 2, true}, {SIZE_MAX, 10, false}};
    for (const Dano& d : danos) {
        std::vector<uint8_t> bytes(esperado, esperado + 22);
        if (d.en == SIZE_MAX)
            bytes.resize(size_t(d.valor));
        else if (d.byte)
            bytes[d.en] = uint8_t(d.valor);
        else
            for (int i = 0; i < 4; ++i) bytes[d.en + size_t(i)] = uint8_t(uint32_t(d.valor) >> (8 * i));
        AccionCursorContextual danada;
        FlujoLecturaMemoria lector;
        lector.SetDatos(bytes.data(), uint32_t(bytes.size()));
        EXPECT_NE(danada.Serializa(CARGA, &lector), 0) << d.en;
        EXPECT_FALSE(danada.IsInicializada()) << d.en;
    }
}

}  // namespace
