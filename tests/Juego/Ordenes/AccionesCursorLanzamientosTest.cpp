// The cursor actions of thrown weapons, explosives and lures. Each table gives (pointer,
// character, target) and the cursor shown and the order a click sends. The reach geometry of the
// small two-scene world is not what these rows test: the free-order flag skips it.
#include <functional>

#include "AccionesCursorPrueba.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Ordenes/AccionCursorDesactivaExplosivo.h"
#include "Juego/Ordenes/AccionCursorLanzaBombaGas.h"
#include "Juego/Ordenes/AccionCursorLanzaGranada.h"
#include "Juego/Ordenes/AccionCursorLanzaMolotov.h"
#include "Juego/Ordenes/AccionCursorLanzarComidaPerro.h"
#include "Juego/Ordenes/AccionCursorLanzarComidaPerroNarcotizada.h"
#include "Juego/Ordenes/AccionCursorLanzarTabaco.h"
#include "Juego/Ordenes/AccionCursorPonBotellaEnPosicion.h"
#include "Juego/Ordenes/AccionCursorPonBotellaNarcotizadaEnPosicion.h"
#include "Juego/Ordenes/AccionCursorPonExplosivo.h"
#include "Juego/Ordenes/AccionCursorUsaBombaHumo.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "comun/GrabaEnMemoria.h"

namespace {

using namespace prueba_acciones;

// What the items publish, as the test sets it, and the panel's free-order flag.
class ServiciosLanzamiento : public ServiciosPrueba {
public:
    struct Trampa {
        Bicho* explosivo = nullptr;
        Bicho* cargador = nullptr;
    };
    bool IsOrdenLibre() override { return libre; }
    bool GetEstadoTrampaCable(const Bicho* b, Bicho*& explosivo, Bicho*& cargador) override
    {
        auto it = trampas.find(b);
        explosivo = it != trampas.end() ? it->second.explosivo : nullptr;
        cargador = it != trampas.end() ? it->second.cargador : nullptr;
        return it != trampas.end();
    }
    bool GetDistanciaNinosBomba(const Bicho* b, float& d) override
    {
        auto it = distancias.find(b);
        d = it != distancias.end() ? it->second : 0.0f;
        return it != distancias.end();
    }
    bool IsVentanaBombaHumo(const Bicho* b) override { return b == ventanaHumo; }
    bool libre = true;
    std::map<const Bicho*, Trampa> trampas;
    std::map<const Bicho*, float> distancias;
    const Bicho* ventanaHumo = nullptr;
};

// The world's protected list: the children.
class Ninos : public ServiciosConsultasBicho {
public:
    Bicho* GetProtegido(int32_t i) override { return i < int32_t(lista.size()) ? lista[size_t(i)] : nullptr; }
    std::vector<Bicho*> lista;
};

class Lanzamientos : public AccionesCursor {
protected:
    void SetUp() override
    {
        AccionesCursor::SetUp();
        PonServiciosAccionesCursor(&items);
        consultasAnteriores = &GetServiciosConsultasBicho();
        PonServiciosConsultasBicho(&ninos);
        ASSERT_EQ(portados.Inicializa(&p.bicho), 0);
        p.bicho.SetObjetosPortados(&portados);
        p.bicho.SetPoligono(GetPoligono(0, 0));

        // The passages: a window, an open door, a door locked with a key, a ladder; each with an
        // exit polygon in the other scene.
        datosVentana.salida.poligono = GetPoligono(1, 0);
        datosVentana.escenaSalida = 1;
        ventana.SetTipoCompor(TIPO_CURSOR_VENTANA, &datosVentana);
        datosPuerta.poligonoSalida = GetPoligono(1, 0);
        puerta.SetTipoCompor(TIPO_CURSOR_PUERTA, &datosPuerta);
        datosCerrada.poligonoSalida = GetPoligono(1, 0);
        datosCerrada.cerradaConLlave = 1;
        cerrada.SetTipoCompor(TIPO_CURSOR_PUERTA, &datosCerrada);
        datosSinSalida.poligonoSalida = nullptr;
        sinSalida.SetTipoCompor(TIPO_CURSOR_PUERTA, &datosSinSalida);
        soldado.SetTipoCompor(8, nullptr);
        soldado.SetEstado(PALABRA_COMPOR_1, CLASE_DISPARABLE);
        for (Bicho* t : {&trampa, &trampaCargada, &trampaAjena}) t->SetTipoCompor(TIPO_CURSOR_TRAMPA_CABLE, nullptr);
        items.trampas[&trampa] = {};
        items.trampas[&trampaCargada] = {&bombaCargada, nullptr};
        items.trampas[&trampaAjena] = {nullptr, &otro};
    }
    void TearDown() override
    {
        portados.Vacia();
        p.bicho.SueltaObjetosPortados();
        PonServiciosConsultasBicho(consultasAnteriores);
        AccionesCursor::TearDown();
    }
    // Carries a new item of that kind.
    Bicho* Lleva(int32_t tipo)
    {
        objetos.push_back(std::make_unique<Bicho>());
        objetos.back()->SetTipoCompor(tipo, nullptr);
        EXPECT_EQ(portados.Anade(objetos.back().get()), 0);
        return objetos.back().get();
    }
    Orden Clic(AccionCursor& accion, const PuntoCursor& punto, int32_t tipo = RATON_CLIC)
    {
        accion.ProcesaRaton(Evento(tipo, punto), &p.bicho);
        return Enviada();
    }

    ServiciosLanzamiento items;
    Ninos ninos;
    ServiciosConsultasBicho* consultasAnteriores = nullptr;
    Personaje p;
    ObjetosPortados portados;
    std::vector<std::unique_ptr<Bicho>> objetos;
    Bicho ventana, puerta, cerrada, sinSalida, soldado, trampa, trampaCargada, trampaAjena, bombaCargada, otro;
    DatosVentana datosVentana;
    DatosPuerta datosPuerta, datosCerrada, datosSinSalida;
};

// What a click sent: the type, and the bicho or the polygon it carries.
struct Enviado {
    int32_t tipo = V_NULO;
    const Bicho* bicho = nullptr;
    const PoligonoMapa* poligono = nullptr;
};
Enviado Lee(const Orden& o)
{
    Enviado e;
    e.tipo = o.tipo;
    if (const ParametrosBicho* b = o.Get<ParametrosBicho>()) e.bicho = b->bicho;
    if (const ParametrosPunto* pp = o.Get<ParametrosPunto>()) e.poligono = pp->pos.poligono;
    return e;
}

TEST_F(Lanzamientos, MolotovYGranadaPorPasoAlPuntoOImposibles)
{
    AccionCursorLanzaMolotov molotov;
    AccionCursorLanzaGranada granada;
    ASSERT_EQ(molotov.InicializaFila(nullptr), 0);
    ASSERT_EQ(granada.InicializaFila(nullptr), 0);
    Lleva(OBJ_MOLOTOV);
    Lleva(OBJ_GRANADA);
    PoligonoMapa* suelo = GetPoligono(0, 1);
    const struct {
        const char* caso;
        AccionCursor* accion;
        Bicho* blanco;
        int32_t cursor, tipo;
        bool alPunto;  // the order carries the pick's polygon, else the pointed passage
    } casos[] = {
        {"molotov at the floor", &molotov, nullptr, 126, V_LANZA_MOLOTOV, true},
        {"molotov through a window", &molotov, &ventana, 128, V_LANZA_MOLOTOV_POR_TRANSFER, false},
        {"molotov through an open door", &molotov, &puerta, 128, V_LANZA_MOLOTOV_POR_TRANSFER, false},
        {"molotov at a door locked with a key: at the point", &molotov, &cerrada, 126, V_LANZA_MOLOTOV, true},
        {"molotov at a door without an exit", &molotov, &sinSalida, 127, V_NULO, false},
        {"molotov at a soldier, the floor behind it in reach", &molotov, &soldado, 127, V_NULO, false},
        {"molotov at a trap", &molotov, &trampa, 127, V_NULO, false},
        {"grenade at the floor", &granada, nullptr, 52, V_LANZA_GRANADA, true},
        {"grenade through a window", &granada, &ventana, 54, V_LANZA_GRANADA_POR_TRANSFER, false},
        {"grenade at a door locked with a key: at the point", &granada, &cerrada, 52, V_LANZA_GRANADA, true},
        {"grenade at a soldier", &granada, &soldado, 53, V_NULO, false},
        {"grenade at a loaded trap", &granada, &trampaCargada, 53, V_NULO, false},
        {"grenade at a trap another is loading", &granada, &trampaAjena, 53, V_NULO, false},
    };
    for (const auto& c : casos) {
        const PuntoCursor punto = Punto(15, 5, 0, 1, c.blanco);
        EXPECT_EQ(c.accion->GetCursor(punto, &p.bicho), c.cursor) << c.caso;
        const Enviado e = Lee(Clic(*c.accion, punto));
        EXPECT_EQ(e.tipo, c.tipo) << c.caso;
        if (c.tipo == V_NULO) continue;
        if (c.alPunto) {
            EXPECT_EQ(e.poligono, suelo) << c.caso;
        } else {
            EXPECT_EQ(e.bicho, c.blanco) << c.caso;
        }
    }
}

TEST_F(Lanzamientos, LaGranadaCargaUnaTrampaLibre)
{
    AccionCursorLanzaGranada granada;
    Lleva(OBJ_MOLOTOV);
    Bicho* primera = Lleva(OBJ_GRANADA);
    Lleva(OBJ_GRANADA);
    // No reach test: the trap far in the other scene, reach tested.
    items.libre = false;
    const PuntoCursor punto = Punto(115, 5, 1, 1, &trampa);
    EXPECT_EQ(granada.GetCursor(punto, &p.bicho), 160);
    const Orden o = Clic(granada, punto, RATON_DOBLE_CLIC);
    ASSERT_EQ(o.tipo, V_CARGA_EXPLOSIVO_EN_TRAMPA_CABLE);
    const ParametrosTrampa* t = o.Get<ParametrosTrampa>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->objeto, primera);
    EXPECT_EQ(t->objetivo, &trampa);
    EXPECT_EQ(t->pos.poligono, GetPoligono(1, 1));
    EXPECT_EQ(t->pos.x, 115.0f);
    EXPECT_EQ(o.correr, 1);
    // The character itself loading it still may; a trap that publishes nothing may not.
    items.trampas[&trampa].cargador = &p.bicho;
    EXPECT_EQ(granada.GetCursor(punto, &p.bicho), 160);
    items.trampas.erase(&trampa);
    EXPECT_EQ(granada.GetCursor(punto, &p.bicho), 53);
    EXPECT_FALSE(granada.IsValidoSobreObjeto(nullptr, &p.bicho));
}

TEST_F(Lanzamientos, ElModoLibreNoSaltaLaEscena)
{
    AccionCursorLanzaMolotov molotov;
    AccionCursorLanzaGranada granada;
    AccionCursorLanzaBombaGas gas;
    Lleva(OBJ_MOLOTOV);
    Lleva(OBJ_GRANADA);
    Lleva(OBJ_BOMBA_GAS);
    enum Desde { SUELO, ASOMADO, PASO };
    const struct {
        const char* caso;
        AccionCursor* accion;
        Desde desde;
        int32_t escena;
        int32_t cursor;
    } casos[] = {
        {"molotov, its own scene", &molotov, SUELO, 0, 126},
        {"molotov, another scene", &molotov, SUELO, 1, 127},
        {"molotov leaning out of a window, the scene beyond it", &molotov, ASOMADO, 1, 126},
        {"molotov leaning out of a window, its own scene", &molotov, ASOMADO, 0, 127},
        {"grenade, another scene", &granada, SUELO, 1, 53},
        {"grenade leaning out of a window, the scene beyond it", &granada, ASOMADO, 1, 52},
        {"gas bomb, its own scene", &gas, SUELO, 0, 196},
        {"gas bomb, another scene", &gas, SUELO, 1, 197},
        {"gas bomb from the window in use, the scene beyond it", &gas, PASO, 1, 196},
        {"gas bomb from the window in use, its own scene", &gas, PASO, 0, 197},
    };
    for (const auto& c : casos) {
        p.parametros.ventanaAsomado = c.desde == ASOMADO ? &ventana : nullptr;
        p.parametros.bichoAccion = c.desde == PASO ? &ventana : nullptr;
        p.bicho.SetObjetoPaso(PASO_VENTANA, c.desde != SUELO ? &ventana : nullptr);
        EXPECT_EQ(c.accion->GetCursor(Punto(5.0f + 100.0f * float(c.escena), 5, c.escena, 0), &p.bicho), c.cursor)
            << c.caso;
    }
    p.bicho.SetObjetoPaso(PASO_VENTANA, nullptr);
    // Without the item nothing is thrown.
    portados.Vacia();
    p.parametros.ventanaAsomado = p.parametros.bichoAccion = nullptr;
    EXPECT_EQ(molotov.GetCursor(Punto(5, 5, 0, 0), &p.bicho), 127);
    EXPECT_EQ(Clic(molotov, Punto(5, 5, 0, 0)).tipo, V_NULO);
}

TEST_F(Lanzamientos, LaBombaDeGasYLaDeHumo)
{
    AccionCursorLanzaBombaGas gas;
    AccionCursorUsaBombaHumo humo;
    Lleva(OBJ_BOMBA_GAS);
    Bicho ventanaHumo;
    ventanaHumo.SetTipoCompor(TIPO_CURSOR_VENTANA, nullptr);
    items.ventanaHumo = &ventanaHumo;
    const struct {
        const char* caso;
        AccionCursor* accion;
        Bicho* blanco;
        int32_t escena, poligono;
        int32_t cursor, tipo;
    } casos[] = {
        {"gas through a window", &gas, &ventana, 0, 0, 198, V_LANZA_BOMBA_GAS_POR_TRANSFER},
        {"gas at a door locked with a key with an exit: at the point", &gas, &cerrada, 0, 0, 196, V_LANZA_BOMBA_GAS},
        {"gas at a soldier", &gas, &soldado, 0, 0, 197, V_NULO},
        {"gas at a free trap: no way through", &gas, &trampa, 0, 0, 197, V_NULO},
        {"gas, no floor", &gas, nullptr, 0, -1, 197, V_NULO},
        {"smoke into a window that takes it", &humo, &ventanaHumo, 1, 0, 195, V_USA_BOMBA_HUMO_EN_VENTANA},
        {"smoke at the floor of its scene", &humo, nullptr, 0, 0, 193, V_USA_BOMBA_HUMO},
        {"smoke at another scene", &humo, nullptr, 1, 0, 194, V_NULO},
        {"smoke at a plain window", &humo, &ventana, 0, 0, 193, V_USA_BOMBA_HUMO},
        {"smoke, no floor", &humo, nullptr, 0, -1, 194, V_NULO},
    };
    for (const auto& c : casos) {
        const PuntoCursor punto = Punto(5.0f + 100.0f * float(c.escena), 5, c.escena, c.poligono, c.blanco);
        EXPECT_EQ(c.accion->GetCursor(punto, &p.bicho), c.cursor) << c.caso;
        const Enviado e = Lee(Clic(*c.accion, punto, RATON_DOBLE_CLIC));
        EXPECT_EQ(e.tipo, c.tipo) << c.caso;
        if (e.bicho) {
            EXPECT_EQ(e.bicho, c.blanco) << c.caso;
        }
    }
    EXPECT_TRUE(gas.IsValidoSobreBicho(&trampa, &p.bicho));
    EXPECT_FALSE(gas.IsValidoSobreBicho(&trampaCargada, &p.bicho));
    EXPECT_FALSE(gas.IsValidoSobreBicho(&cerrada, &p.bicho));
}

TEST_F(Lanzamientos, LosExplosivosLejosDeLosNinosYFueraDelAgua)
{
    AccionCursorPonExplosivo remota, tiempo, mina, contracarro, ninguno;
    for (int32_t i = 0; i < 4; ++i) {
        AccionCursorPonExplosivo* a[] = {&remota, &tiempo, &mina, &contracarro};
        ASSERT_EQ(a[i]->InicializaFila(FilasAccionesCursor[48 + i].parametros), 0);
    }
    const int32_t cinco = 5;
    ASSERT_EQ(ninguno.InicializaFila(&cinco), 0);
    Bicho* bombaRemota = Lleva(7);
    items.distancias[bombaRemota] = 30.0f;
    Lleva(6);  // a time bomb that publishes no distance
    Lleva(OBJ_MINA);
    // A child 20 away from the point (5, 5) in scene 0, another in scene 1 at the same place.
    Bicho nino, ninoLejos, ninoMarcado;
    nino.SetPoligono(GetPoligono(0, 0));
    nino.PonPosicion({5, 25, 0});
    ninoLejos.SetPoligono(GetPoligono(1, 0));
    ninoLejos.PonPosicion({5, 5, 0});
    ninoMarcado.SetPoligono(GetPoligono(0, 0));
    ninoMarcado.PonPosicion({5, 5, 0});
    ninoMarcado.PonEstado(PALABRA_COMPOR_8, 0x2);
    GetPoligono(1, 1)->tipoTerreno = TERRENO_CURSOR_AGUA;
    GetPoligono(1, 2)->tipoTerreno = TERRENO_CURSOR_BAJO_AGUA;
    GetPoligono(0, 2)->flags |= POLIGONO_FUERA_MAPA;
    enum Ninos { NINGUNO, CERCA, OTRA_ESCENA, MARCADO };
    const struct {
        const char* caso;
        AccionCursorPonExplosivo* accion;
        Ninos hay;
        bool libre;
        int32_t escena, poligono;
        int32_t cursor, tipo;
    } casos[] = {
        {"remote bomb, no child", &remota, NINGUNO, false, 0, 0, 93, V_PON_BOMBA_ACT_EN_POSICION},
        {"remote bomb, a child within its distance", &remota, CERCA, false, 0, 0, 94, V_NULO},
        {"remote bomb, a child near, free mode", &remota, CERCA, true, 0, 0, 93, V_PON_BOMBA_ACT_EN_POSICION},
        {"remote bomb, a child in another scene", &remota, OTRA_ESCENA, false, 0, 0, 93, V_PON_BOMBA_ACT_EN_POSICION},
        {"remote bomb, a flagged child", &remota, MARCADO, false, 0, 0, 93, V_PON_BOMBA_ACT_EN_POSICION},
        {"remote bomb in another scene than the character's", &remota, NINGUNO, false, 1, 0, 93,
         V_PON_BOMBA_ACT_EN_POSICION},
        {"remote bomb on water", &remota, NINGUNO, true, 1, 1, 94, V_NULO},
        {"remote bomb underwater", &remota, NINGUNO, true, 1, 2, 94, V_NULO},
        {"remote bomb outside the map", &remota, NINGUNO, true, 0, 2, 94, V_NULO},
        {"remote bomb, no floor", &remota, NINGUNO, true, 0, -1, 94, V_NULO},
        {"time bomb without its distance", &tiempo, NINGUNO, true, 0, 0, 96, V_NULO},
        {"mine, a child near", &mina, CERCA, false, 0, 0, 97, V_PON_MINA_EN_POSICION},
        {"mine on water", &mina, NINGUNO, false, 1, 1, 98, V_NULO},
        {"anti-tank mine, none carried: no test of the item", &contracarro, NINGUNO, false, 0, 0, 99,
         V_PON_MINACONTRACARRO_EN_POSICION},
        {"an unknown explosive", &ninguno, NINGUNO, false, 0, 0, 0, V_NULO},
    };
    for (const auto& c : casos) {
        items.libre = c.libre;
        ninos.lista.clear();
        if (c.hay == CERCA) ninos.lista = {&nino};
        if (c.hay == OTRA_ESCENA) ninos.lista = {&ninoLejos};
        if (c.hay == MARCADO) ninos.lista = {&ninoMarcado};
        const PuntoCursor punto = Punto(5.0f + 100.0f * float(c.escena), 5, c.escena, c.poligono);
        EXPECT_EQ(c.accion->GetCursor(punto, &p.bicho), c.cursor) << c.caso;
        const Enviado e = Lee(Clic(*c.accion, punto));
        EXPECT_EQ(e.tipo, c.tipo) << c.caso;
        if (e.tipo != V_NULO) {
            EXPECT_EQ(e.poligono, punto.PoligonoSuelo) << c.caso;
        }
    }
    // The boundary counts: a child exactly at the distance keeps the bomb away.
    items.libre = false;
    items.distancias[bombaRemota] = 20.0f;
    ninos.lista = {&nino};
    EXPECT_EQ(remota.GetCursor(Punto(5, 5, 0, 0), &p.bicho), 94);
    ninos.lista.clear();

    // Any trap shows 160 and is loaded on a click, whatever its state.
    for (Bicho* t : {&trampa, &trampaCargada, &trampaAjena}) {
        const PuntoCursor punto = Punto(5, 5, 0, 0, t);
        EXPECT_EQ(remota.GetCursor(punto, &p.bicho), 160);
        const Orden o = Clic(remota, punto);
        ASSERT_EQ(o.tipo, V_CARGA_EXPLOSIVO_EN_TRAMPA_CABLE);
        EXPECT_EQ(o.Get<ParametrosTrampa>()->objeto, bombaRemota);
        EXPECT_EQ(o.Get<ParametrosTrampa>()->objetivo, t);
    }
    EXPECT_TRUE(remota.IsValidoSobreBicho(&trampa, &p.bicho));
    EXPECT_FALSE(remota.IsValidoSobreBicho(&trampaAjena, &p.bicho));

    // The explosive is saved with the action.
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return mina.Serializa(d, f); });
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 3, 0, 0, 0}));
    AccionCursorPonExplosivo leida;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leida.Serializa(d, f); }, bytes), 0);
    EXPECT_EQ(leida.GetCursor(Punto(5, 5, 0, 0), &p.bicho), 97);
}

TEST_F(Lanzamientos, ElDetectorDesactivaCualquierBichoYSinoBarre)
{
    AccionCursorDesactivaExplosivo detector;
    Bicho caja;
    const struct {
        const char* caso;
        Bicho* blanco;
        int32_t evento, poligono;
        int32_t cursor, tipo;
    } casos[] = {
        {"any bicho: defused", &caja, RATON_CLIC, 0, 55, V_DESACTIVA_EXPLOSIVO},
        {"the floor: walk sweeping", nullptr, RATON_CLIC, 0, 55, V_VETE_A_PUNTO_DETECTANDO},
        {"no floor: walk sweeping all the same", nullptr, RATON_CLIC, -1, 55, V_VETE_A_PUNTO_DETECTANDO},
        {"a double click does nothing", &caja, RATON_DOBLE_CLIC, 0, 55, V_NULO},
    };
    for (const auto& c : casos) {
        const PuntoCursor punto = Punto(5, 5, 0, c.poligono, c.blanco);
        EXPECT_EQ(detector.GetCursor(punto, &p.bicho), c.cursor) << c.caso;
        EXPECT_EQ(Clic(detector, punto, c.evento).tipo, c.tipo) << c.caso;
    }
    // A right click stops only a walking character, for every action here.
    AccionCursorLanzaMolotov molotov;
    AccionCursorPonExplosivo mina;
    const int32_t tres = 3;
    mina.InicializaFila(&tres);
    for (AccionCursor* a : std::initializer_list<AccionCursor*>{&detector, &molotov, &mina}) {
        p.Palabra(PALABRA_ESTADO) = 0;
        EXPECT_EQ(Clic(*a, Punto(5, 5, 0, 0), RATON_SUELTA_DERECHO).tipo, V_NULO);
        EXPECT_TRUE(a->IsCancelablePorClicDerecho(&p.bicho));
        p.Palabra(PALABRA_ESTADO) = ESTADO_YENDO_A_PUNTO;
        EXPECT_EQ(Clic(*a, Punto(5, 5, 0, 0), RATON_SUELTA_DERECHO).tipo, V_DEJA_DE_IR);
        EXPECT_FALSE(a->IsCancelablePorClicDerecho(&p.bicho));
    }
}

TEST_F(Lanzamientos, LosSeniuelosSegunElSueloYSoloConUnClic)
{
    AccionCursorLanzarComidaPerro comida;
    AccionCursorLanzarComidaPerroNarcotizada comidaNarcotizada;
    AccionCursorPonBotellaEnPosicion botella;
    AccionCursorPonBotellaNarcotizadaEnPosicion botellaNarcotizada;
    AccionCursorLanzarTabaco tabaco;
    for (int32_t tipo : {59, 113, 17, 112, 19}) Lleva(tipo);
    GetPoligono(0, 0)->tipoTerreno = 3;  // shore
    GetPoligono(0, 1)->tipoTerreno = TERRENO_CURSOR_AGUA;
    GetPoligono(0, 2)->tipoTerreno = TERRENO_CURSOR_BAJO_AGUA;
    const struct {
        const char* caso;
        AccionCursor* accion;
        int32_t poligono, evento;
        int32_t cursor, tipo;
    } casos[] = {
        {"dog food on a shore", &comida, 0, RATON_CLIC, 133, V_LANZARCOMIDAPERRO},
        {"dog food on water", &comida, 1, RATON_CLIC, 134, V_NULO},
        {"dog food underwater", &comida, 2, RATON_CLIC, 134, V_NULO},
        {"dog food on a shore, a double click", &comida, 0, RATON_DOBLE_CLIC, 133, V_NULO},
        {"drugged dog food on a shore", &comidaNarcotizada, 0, RATON_CLIC, 135, V_LANZARCOMIDAPERRO_NARCOTIZADA},
        {"drugged dog food underwater", &comidaNarcotizada, 2, RATON_CLIC, 136, V_NULO},
        {"a bottle underwater", &botella, 2, RATON_CLIC, 45, V_PON_BOTELLA_EN_POSICION},
        {"a bottle on water", &botella, 1, RATON_CLIC, 44, V_NULO},
        {"a drugged bottle on a shore", &botellaNarcotizada, 0, RATON_CLIC, 47, V_PON_BOTELLA_NARCOTIZADA_EN_POSICION},
        {"a drugged bottle on water", &botellaNarcotizada, 1, RATON_CLIC, 46, V_NULO},
        {"cigarettes underwater", &tabaco, 2, RATON_CLIC, 141, V_LANZARTABACO},
        {"cigarettes on water", &tabaco, 1, RATON_CLIC, 142, V_NULO},
        {"cigarettes, a right click", &tabaco, 0, RATON_SUELTA_DERECHO, 141, V_NULO},
    };
    for (const auto& c : casos) {
        const PuntoCursor punto = Punto(5.0f + 10.0f * float(c.poligono), 5, 0, c.poligono);
        EXPECT_EQ(c.accion->GetCursor(punto, &p.bicho), c.cursor) << c.caso;
        const Enviado e = Lee(Clic(*c.accion, punto, c.evento));
        EXPECT_EQ(e.tipo, c.tipo) << c.caso;
        if (e.tipo != V_NULO) {
            EXPECT_EQ(e.poligono, punto.PoligonoSuelo) << c.caso;
        }
    }
}

TEST_F(Lanzamientos, ElAlcanceDeLosSeniuelosDesdeUnPaso)
{
    AccionCursorLanzarComidaPerro comida;
    AccionCursorLanzarTabaco tabaco;
    Lleva(59);
    Lleva(19);
    Bicho escala;
    escala.SetTipoCompor(TIPO_CURSOR_ESCALA, nullptr);
    enum Desde { SUELO, VENTANA, ESCALA };
    const struct {
        const char* caso;
        AccionCursor* accion;
        Desde desde;
        int32_t escena;
        bool transitable, libre;
        int32_t cursor;
    } casos[] = {
        {"free mode, anywhere in its scene", &comida, SUELO, 0, true, true, 133},
        {"free mode, another scene", &comida, SUELO, 1, true, true, 134},
        {"from a window, the scene beyond it", &comida, VENTANA, 1, true, true, 133},
        {"from a window, its own scene", &comida, VENTANA, 0, true, true, 134},
        {"a floor nobody walks on", &comida, SUELO, 0, false, true, 134},
        {"from a ladder: a passage with no window beyond", &comida, ESCALA, 0, true, true, 134},
        {"cigarettes from a ladder: as from the ground", &tabaco, ESCALA, 0, true, true, 141},
        {"reach tested, a point of another scene", &comida, SUELO, 1, true, false, 134},
    };
    for (const auto& c : casos) {
        items.libre = c.libre;
        p.parametros.bichoAccion = c.desde == VENTANA ? &ventana : c.desde == ESCALA ? &escala : nullptr;
        p.bicho.SetObjetoPaso(PASO_VENTANA, c.desde == VENTANA ? &ventana : nullptr);
        PoligonoMapa* poligono = GetPoligono(c.escena, 0);
        const uint32_t flags = poligono->flags;
        if (!c.transitable) poligono->flags &= ~POLIGONO_TRANSITABLE;
        EXPECT_EQ(c.accion->GetCursor(Punto(5.0f + 100.0f * float(c.escena), 5, c.escena, 0), &p.bicho), c.cursor)
            << c.caso;
        poligono->flags = flags;
    }
    p.bicho.SetObjetoPaso(PASO_VENTANA, nullptr);
    p.parametros.bichoAccion = nullptr;
    // Without the item nothing is valid.
    portados.Vacia();
    EXPECT_EQ(comida.GetCursor(Punto(5, 5, 0, 0), &p.bicho), 134);
}

// Every throwing and placing action is made in the table the interface reads.
TEST(TablaAccionesLanzamiento, CadaAccionSeCreaEnSuIndice)
{
    ASSERT_EQ(CreaAccionesCursor(), 0);
    EXPECT_NE(dynamic_cast<AccionCursorLanzaGranada*>(GetAccionCursor(25)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorDesactivaExplosivo*>(GetAccionCursor(26)), nullptr);
    for (int32_t i = 48; i <= 51; ++i) {
        EXPECT_NE(dynamic_cast<AccionCursorPonExplosivo*>(GetAccionCursor(i)), nullptr);
    }
    EXPECT_NE(dynamic_cast<AccionCursorLanzaMolotov*>(GetAccionCursor(58)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorLanzarComidaPerro*>(GetAccionCursor(63)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorLanzarTabaco*>(GetAccionCursor(66)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorPonBotellaEnPosicion*>(GetAccionCursor(79)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorUsaBombaHumo*>(GetAccionCursor(87)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorLanzaBombaGas*>(GetAccionCursor(88)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorPonBotellaNarcotizadaEnPosicion*>(GetAccionCursor(90)), nullptr);
    EXPECT_NE(dynamic_cast<AccionCursorLanzarComidaPerroNarcotizada*>(GetAccionCursor(91)), nullptr);
    LiberaAccionesCursor();
}

}  // namespace
