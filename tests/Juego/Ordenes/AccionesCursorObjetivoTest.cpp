// The target cursor actions: taking things and throwing a carried body, the knife, the pistol and
// the passage view. Each table gives (pointer, character, object) and the cursor shown and the
// order a click sends.
#include "AccionesCursorPrueba.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Ordenes/AccionCursorAcuchilla.h"
#include "Juego/Ordenes/AccionCursorCogeBicho.h"
#include "Juego/Ordenes/AccionCursorDisparaPistola.h"
#include "Juego/Ordenes/AccionCursorVistaPaso.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "comun/GrabaEnMemoria.h"

namespace {

using namespace prueba_acciones;

constexpr uint32_t COGIDA_OBJETO = 0x4;

class Coger : public AccionesCursor {
protected:
    void SetUp() override
    {
        AccionesCursor::SetUp();
        ASSERT_EQ(accion.InicializaFila(FilasAccionesCursor[15].parametros), 0);
        GetPoligono(1, 0)->tipoTerreno = TERRENO_CURSOR_AGUA;
        for (Bicho* b : {&objeto, &objetoEnAgua, &cadaver, &transportable, &perro, &mochila, &escala, &cama}) {
            b->SetPoligono(GetPoligono(0, 0));
            servicios.palabras[b].valor = 1;
        }
        objetoEnAgua.SetPoligono(GetPoligono(1, 0));
        objeto.SetEstado(PALABRA_INTERFAZ, COGIDA_OBJETO);
        objetoEnAgua.SetEstado(PALABRA_INTERFAZ, COGIDA_OBJETO);
        cadaver.SetEstado(PALABRA_INTERFAZ, COGIDA_CUERPO);
        transportable.SetEstado(PALABRA_INTERFAZ, COGIDA_TRANSPORTABLE);
        perro.SetEstado(PALABRA_INTERFAZ, COGIDA_PERRO);
        mochila.SetEstado(PALABRA_INTERFAZ, COGIDA_OBJETO);
        servicios.palabras[&mochila].duenoMochila = 5;
        mochila.SetTipoCompor(81, nullptr);
        escala.SetEstado(PALABRA_INTERFAZ, COGIDA_OBJETO);
        servicios.palabras[&escala].ventanaEscala = &ventana;
        escala.SetTipoCompor(70, nullptr);
        cama.SetEstado(PALABRA_COMPOR_2, USO_ACEPTA_CUERPO);
    }
    AccionCursorCogeBicho accion;
    Bicho objeto, objetoEnAgua, cadaver, transportable, perro, mochila, escala, ventana, cama, cuerpo;
};

TEST_F(Coger, LoQueSeCogeYLoQueSeRecorreAPie)
{
    enum Ajuste { NADA, REMOLQUE, VENTANA, CARGA, CARGA_MUERTO };
    const struct {
        const char* caso;
        Bicho* objetivo;
        int32_t escena;
        Ajuste ajuste;
        int32_t cursor, tipo;
    } casos[] = {
        {"an item", &objeto, 0, NADA, 16, V_COGE_BICHO},
        {"an item in the water", &objetoEnAgua, 0, NADA, 15, V_VETE_A_PUNTO},
        {"a corpse, with a free towing part", &cadaver, 0, REMOLQUE, 16, V_COGE_CADAVER},
        {"a corpse, already towing something", &cadaver, 0, NADA, 16, V_COGE_BICHO},
        {"a transportable object, with a free towing part", &transportable, 0, REMOLQUE, 16, V_TRANSPORTA_OBJETO},
        {"a transportable object, towing already", &transportable, 0, NADA, 15, V_VETE_A_PUNTO},
        {"the dog, with a free towing part", &perro, 0, REMOLQUE, 16, V_COGE_A_BRUNDO},
        {"another character's backpack", &mochila, 0, NADA, 15, V_VETE_A_PUNTO},
        {"a ladder hanging from another window", &escala, 0, NADA, 15, V_VETE_A_PUNTO},
        {"a ladder hanging from the window in use", &escala, 0, VENTANA, 16, V_COGE_BICHO},
        {"carrying a body, an item", &objeto, 0, CARGA_MUERTO, 15, V_VETE_A_PUNTO},
        {"carrying a body, a place that takes it", &cama, 0, CARGA, 15, V_TIRA_MUERTO},
        {"carrying a dead body, a place that takes it", &cama, 0, CARGA_MUERTO, 18, V_TIRA_MUERTO},
        {"carrying a live body, water", nullptr, 1, CARGA, 15, V_VETE_A_PUNTO},
        {"carrying a dead body, water", nullptr, 1, CARGA_MUERTO, 18, V_TIRA_MUERTO_A_POS},
        {"nothing", nullptr, 0, NADA, 15, V_VETE_A_PUNTO},
    };
    for (const auto& c : casos) {
        Personaje p;
        p.Palabra(PALABRA_HABILIDADES_COGER) = COGIDA_OBJETO | COGIDA_CUERPO | COGIDA_PERRO;
        if (c.ajuste == REMOLQUE) p.bicho.SetOcupantes(new OcupantesRemolque);
        cuerpo.SetEstado(PALABRA_ENTIDAD, c.ajuste == CARGA_MUERTO ? VIDA_FUERA_DE_COMBATE : 0);
        if (c.ajuste == CARGA || c.ajuste == CARGA_MUERTO) p.parametros.cuerpoLlevado = &cuerpo;
        if (c.ajuste == VENTANA) p.bicho.SetObjetoPaso(PASO_VENTANA, &ventana);
        const PuntoCursor punto = Punto(3, 3, c.escena, 0, c.objetivo);
        EXPECT_EQ(accion.GetCursor(punto, &p.bicho), c.cursor) << c.caso;
        accion.ProcesaRaton(Evento(RATON_CLIC, punto), &p.bicho);
        const Orden o = Enviada();
        EXPECT_EQ(o.tipo, c.tipo) << c.caso;
        if (const ParametrosBicho* b = o.Get<ParametrosBicho>()) EXPECT_EQ(b->bicho, c.objetivo) << c.caso;
        p.bicho.SetObjetoPaso(PASO_VENTANA, nullptr);
    }
}

TEST_F(Coger, UnClicDerechoSoloParaAQuienAnda)
{
    Personaje p;
    accion.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, Punto(3, 3, 0, 0)), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_NULO);
    EXPECT_TRUE(accion.IsCancelablePorClicDerecho(&p.bicho));
    p.Palabra(PALABRA_ESTADO) = ESTADO_YENDO_A_PUNTO;
    accion.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, Punto(3, 3, 0, 0)), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_DEJA_DE_IR);
    EXPECT_FALSE(accion.IsCancelablePorClicDerecho(&p.bicho));
    accion.ProcesaRaton(Evento(RATON_DOBLE_CLIC, Punto(3, 3, 0, 0, &objeto)), &p.bicho);
    const Orden o = Enviada();
    EXPECT_EQ(o.tipo, V_VETE_A_PUNTO) << "an item the character may not take";
    EXPECT_EQ(o.correr, 1);
}

TEST_F(AccionesCursor, ElCuchilloApunalaLoQueAlcanzaYSinoAnda)
{
    AccionCursorAcuchilla accion;
    ASSERT_EQ(accion.InicializaFila(FilasAccionesCursor[10].parametros), 0);
    Personaje p;
    Bicho soldado, caja;
    soldado.SetEstado(PALABRA_COMPOR_1, 0x4);
    caja.SetEstado(PALABRA_COMPOR_1, 0x2);
    const struct {
        const char* caso;
        Bicho* objetivo;
        int32_t evento, poligono;
        int32_t cursor, tipo, correr;
    } casos[] = {
        {"a soldier the knife reaches", &soldado, RATON_CLIC, 0, 6, V_ACUCHILLA, 0},
        {"the same with a double click", &soldado, RATON_DOBLE_CLIC, 0, 6, V_ACUCHILLA, 1},
        {"something that cannot be stabbed", &caja, RATON_CLIC, 0, 5, V_VETE_A_PUNTO, 0},
        {"the floor", nullptr, RATON_DOBLE_CLIC, 0, 5, V_VETE_A_PUNTO, 1},
        {"no floor", nullptr, RATON_CLIC, -1, 5, V_NULO, 0},
    };
    for (const auto& c : casos) {
        const PuntoCursor punto = Punto(3, 3, 0, c.poligono, c.objetivo);
        EXPECT_EQ(accion.GetCursor(punto, &p.bicho), c.cursor) << c.caso;
        accion.ProcesaRaton(Evento(c.evento, punto), &p.bicho);
        const Orden o = Enviada();
        EXPECT_EQ(o.tipo, c.tipo) << c.caso;
        EXPECT_EQ(o.correr, c.correr) << c.caso;
    }
    EXPECT_FALSE(accion.IsValidoSobreAliados());
    p.Palabra(PALABRA_ESTADO) = ESTADO_YENDO_A_PUNTO;
    accion.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, Punto(3, 3, 0, 0)), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_DEJA_DE_IR);
}

TEST_F(AccionesCursor, LaPistolaSinBlancoNoDisparaYVigilaSoloEnSuEscena)
{
    AccionCursorDisparaPistola accion;
    ASSERT_EQ(accion.InicializaFila(FilasAccionesCursor[6].parametros), 0);
    Personaje p;
    p.bicho.SetEscenario(0);
    // Nothing the interaction tests let it shoot at: the invalid cursor, and no shot.
    EXPECT_EQ(accion.GetCursor(Punto(3, 3, 0, 0), &p.bicho), 165);
    accion.ProcesaRaton(Evento(RATON_DOBLE_CLIC, Punto(3, 3, 0, 0)), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_NULO);

    const struct {
        const char* caso;
        uint32_t armas;
        int32_t municion, modificadores, escena;
        int32_t tipo;
    } casos[] = {
        {"Ctrl and a loaded pistol, in its scene", 0x40, 3, 2, 0, V_VIGILA_ZONA},
        {"a floor of another scene", 0x40, 3, 2, 1, V_NULO},
        {"without Ctrl", 0x40, 3, 0, 0, V_NULO},
        {"Ctrl and Shift", 0x40, 3, 3, 0, V_NULO},
        {"a pistol without ammunition", 0x40, 0, 2, 0, V_NULO},
        {"no pistol", 0, 3, 2, 0, V_NULO},
    };
    for (const auto& c : casos) {
        p.Palabra(PALABRA_ARMAS) = c.armas;
        p.parametros.municionPistola = c.municion;
        accion.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, Punto(3, 3, c.escena, 0), c.modificadores), &p.bicho);
        EXPECT_EQ(Enviada().tipo, c.tipo) << c.caso;
    }
    Bicho chusma;
    chusma.SetTipoCompor(28, nullptr);
    chusma.SetEscenario(1);
    accion.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, Punto(103, 3, 1, 0), 2), &chusma);
    EXPECT_EQ(Enviada().tipo, V_VIGILA_ZONA) << "a crowd bicho needs no weapon";
    p.Palabra(PALABRA_ESTADO) = ESTADO_DIBUJANDO;
    EXPECT_FALSE(accion.IsCancelablePorClicDerecho(&p.bicho));
}

TEST_F(AccionesCursor, UnArmaCargadaSeMiraSegunElArmaActual)
{
    const struct {
        const char* caso;
        uint32_t habilidades, armas, armas2;
        int32_t tipoArma, pistola, rifle, metralleta, bazooka;
        bool cargada;
    } casos[] = {
        {"the pistol with ammunition", 0, 0x40, 0, 0, 1, 0, 0, 0, true},
        {"the pistol without", 0, 0x40, 0, 0, 0, 0, 0, 0, false},
        {"armed with the rifle", 1, 0, 0x400, 3, 0, 5, 0, 0, true},
        {"the rifle, not armed: the pistol decides", 0, 0, 0x400, 3, 0, 5, 0, 0, false},
        {"the sub-machine gun", 1, 0, 0x200, 4, 0, 0, 9, 0, true},
        {"the bazooka without ammunition, a loaded pistol", 1, 0x1000040, 0, 7, 2, 0, 0, 0, true},
        {"the bazooka", 1, 0x1000000, 0, 7, 0, 0, 0, 1, true},
        {"the sniper rifle: the pistol decides", 1, 0, 0, 2, 0, 0, 0, 0, false},
    };
    for (const auto& c : casos) {
        Personaje p;
        p.Palabra(PALABRA_HABILIDADES) = c.habilidades;
        p.Palabra(PALABRA_ARMAS) = c.armas;
        p.Palabra(PALABRA_ARMAS2) = c.armas2;
        p.parametros.tipoArma = c.tipoArma;
        p.parametros.municionPistola = c.pistola;
        p.parametros.municionRifleCorto = c.rifle;
        p.parametros.municionMetralleta = c.metralleta;
        p.parametros.municionBazooka = c.bazooka;
        EXPECT_EQ(AccionCursorDisparaPistola::TieneArmaCargada(&p.bicho), c.cargada) << c.caso;
    }
}

// Order types read from a save are checked before use: one outside the table sends nothing.
TEST_F(AccionesCursor, UnTipoDeOrdenGuardadoFueraDeLaTablaNoSeEnvia)
{
    AccionCursorAcuchilla accion;
    const std::vector<uint8_t> bytes = {1,    4,    0,    0,    0,    5,    0, 0, 0,
                                        6,    0,    0,    0,    0x5C, 0x01, 0, 0,  // walk order 348: past the last type
                                        0xFF, 0xFF, 0xFF, 0xFF,  // stab order -1
                                        21,   0,    0,    0,    0};
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return accion.Serializa(d, f); }, bytes), 0);
    Personaje p;
    Bicho soldado;
    soldado.SetEstado(PALABRA_COMPOR_1, 0x4);
    accion.ProcesaRaton(Evento(RATON_CLIC, Punto(3, 3, 0, 0, &soldado)), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_NULO);
    accion.ProcesaRaton(Evento(RATON_CLIC, Punto(3, 3, 0, 0)), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_NULO);
    p.Palabra(PALABRA_ESTADO) = ESTADO_YENDO_A_PUNTO;
    accion.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, Punto(3, 3, 0, 0)), &p.bicho);
    EXPECT_EQ(Enviada().tipo, V_DEJA_DE_IR) << "the stop order read is in the table";
}

// A bicho that keeps the events it receives.
class ComporEventos : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { eventos.push_back(codigo); }
    std::vector<int32_t> eventos;
};

TEST_F(AccionesCursor, LaVistaDePasoAvisaAlPasoYNoDaOrdenes)
{
    AccionCursorVistaPaso accion;
    ASSERT_EQ(accion.InicializaFila(nullptr), 0);
    Personaje p;
    Bicho puerta;
    DatosPuerta datos;
    puerta.SetTipoCompor(TIPO_COMPOR_PUERTA, &datos);
    auto* compor = new ComporEventos;
    puerta.PonCompor(compor);
    EXPECT_EQ(accion.GetCursor(Punto(3, 3, 0, 0), &p.bicho), 75);
    accion.ProcesaRaton(Evento(RATON_CLIC, Punto(3, 3, 0, 0, &puerta)), &p.bicho);
    accion.ProcesaRaton(Evento(RATON_SUELTA_DERECHO, Punto(3, 3, 0, 0, &puerta)), &p.bicho);
    accion.ProcesaRaton(Evento(RATON_DOBLE_CLIC, Punto(3, 3, 0, 0, &puerta)), &p.bicho);
    EXPECT_EQ(compor->eventos, (std::vector<int32_t>{135, 136})) << "a press, then a right click";
    EXPECT_TRUE(panel.enviadas.empty());
    EXPECT_TRUE(accion.IsValidoSobreBicho(&puerta, &p.bicho));
    EXPECT_TRUE(accion.IsValidoSobreAliados());
    puerta.SueltaCompor();
    delete compor;
}

TEST_F(AccionesCursor, TheFarSideOfAWindowALadderAndALadderAccessComesFromTheirOwnRecords)
{
    PoligonoMapa arriba, abajo, fuera;
    // A window: its exit, the exit's scene and heading.
    Bicho ventana;
    DatosVentana datosVentana;
    datosVentana.salida = {10, 20, 3, &fuera};
    datosVentana.escenaSalida = 2;
    datosVentana.angulo = 0x40000000u;
    ventana.SetTipoCompor(1, &datosVentana);
    PosMundo pos;
    int32_t escena = 0;
    uint32_t angulo = 0;
    ASSERT_TRUE(GetLadoOpuestoPaso(&ventana, pos, escena, angulo));
    EXPECT_EQ(pos, (PosMundo{10, 20, 3, &fuera}));
    EXPECT_EQ(escena, 2);
    EXPECT_EQ(angulo, 0x40000000u);
    // A fixed ladder: its upper destination while it has a floor there, else its lower one.
    Bicho escala;
    auto* compor = new ComporEscala;
    escala.PonCompor(compor);
    escala.SetTipoCompor(3, nullptr);
    EXPECT_FALSE(GetLadoOpuestoPaso(&escala, pos, escena, angulo)) << "no destination";
    EXPECT_EQ(escena, -1);
    compor->escalada.destinoBajada = {&abajo, {1, 2, 0}, 7};
    ASSERT_TRUE(GetLadoOpuestoPaso(&escala, pos, escena, angulo));
    EXPECT_EQ(pos, (PosMundo{1, 2, 0, &abajo}));
    EXPECT_EQ(angulo, 7u);
    compor->escalada.destinoSubida = {&arriba, {4, 5, 60}, 9};
    ASSERT_TRUE(GetLadoOpuestoPaso(&escala, pos, escena, angulo));
    EXPECT_EQ(pos, (PosMundo{4, 5, 60, &arriba}));
    EXPECT_EQ(angulo, 9u);
    EXPECT_EQ(escena, -1) << "a polygon of no world's scene";
    // A ladder access: the far side of the ladder it serves.
    Bicho acceso;
    auto* marca = new ComporAccesoEscala;
    acceso.PonCompor(marca);
    acceso.SetTipoCompor(54, nullptr);
    EXPECT_FALSE(GetLadoOpuestoPaso(&acceso, pos, escena, angulo)) << "serving no ladder";
    marca->escala = &escala;
    ASSERT_TRUE(GetLadoOpuestoPaso(&acceso, pos, escena, angulo));
    EXPECT_EQ(pos, (PosMundo{4, 5, 60, &arriba}));
    // Any other kind has no far side here (a door's is read by its own rule).
    Bicho otro;
    otro.SetTipoCompor(2, nullptr);
    EXPECT_FALSE(GetLadoOpuestoPaso(&otro, pos, escena, angulo));
    EXPECT_FALSE(GetLadoOpuestoPaso(nullptr, pos, escena, angulo));
    escala.SueltaCompor();
    acceso.SueltaCompor();
    delete compor;
    delete marca;
}

}  // namespace
