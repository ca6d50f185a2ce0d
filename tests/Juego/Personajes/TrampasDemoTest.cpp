// End to end over the demo meadow, with the game's own motors, traps and mines and the orders through
// the mission's dispatcher: the thief digs a pit on the grass west of the road, the commando lays a
// trip wire across the north-south road north of the bridge and loads it with a mine off his stack
// of two, then a guard walking down the road trips the wire, the mine tied to it explodes and the
// wire comes down. Per tick: both characters, their actions, the entities the world gained, the
// wire's record (laid, its explosive, its cable), the tied mine's state word and the events the
// guard heard (those of an order with the tick after it); the run equals a stored reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Juego/Armas/ComporExplosivos.h"
#include "Juego/Armas/ComporTrampas.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/DatosTrampas.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Mapa/CableDinamico.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"
#include "data/FicheroDatos.h"

namespace {

// What each stand-in heard this tick, in order.
std::vector<std::string> g_oidos;

class Oyente : public Compor {
public:
    explicit Oyente(std::string nombre) : nombre(std::move(nombre)) {}
    void RecibeEvento(int32_t codigo, void*) override { g_oidos.push_back(nombre + " " + std::to_string(codigo)); }
    std::string nombre;
};

int32_t s_pala[8];

template <class T>
Bicho* Item(int32_t tipo, T* datos, Compor* compor)
{
    Bicho* b = CreaGranadaMacro(1);
    if (b == nullptr) return nullptr;
    b->SetTipoCompor(tipo, datos);
    b->PonCompor(compor);
    return b;
}

std::string Accion(Bicho* b)
{
    auto* c = dynamic_cast<ComporUsuario*>(b->GetCompor());
    AccionUsuario* a = c != nullptr ? c->GetAccionActual() : nullptr;
    return a != nullptr && a->IsActiva() ? std::to_string(a->GetIdAccion()) : "-";
}

TEST(TrampasDemo, APitIsDugAWireLaidAcrossTheRoadAndLoadedAndAGuardTripsIt)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* comando = m.BuscaBicho("Comando");
    Bicho* ratero = m.BuscaBicho("Ratero");
    Bicho* guardia = m.BuscaBicho("Guardia1");
    ASSERT_NE(comando, nullptr);
    ASSERT_NE(ratero, nullptr);
    ASSERT_NE(guardia, nullptr);
    g_oidos.clear();

    // The thief's shovel with two uses; the grass where he digs taken as diggable.
    std::fill(std::begin(s_pala), std::end(s_pala), 0);
    s_pala[0] = 2;
    Bicho* pala = Item(TIPO_COMPOR_PALA, &s_pala, new Oyente("shovel"));
    ASSERT_NE(pala, nullptr);
    ASSERT_EQ(ratero->GetObjetosPortados()->Anade(pala), 0);
    std::vector<std::pair<PoligonoMapa*, uint32_t>> prado;
    for (const Vector3D& punto : {Vector3D{1350.0f, 960.0f, 0.0f}, Vector3D{1370.0f, 946.0f, 0.0f}}) {
        PoligonoMapa* p = ratero->GetPoligono()->geometria->GetPoligonoEnPunto(punto.x, punto.y);
        ASSERT_NE(p, nullptr);
        prado.emplace_back(p, p->flags);
    }
    for (auto& [p, flags] : prado) p->flags |= POLIGONO_ENTERRABLE;

    // The commando's trap and his stack of two mines, carried and so disarmed.
    Bicho* cableTrampa = CreaGranadaMacro(1);
    ASSERT_NE(cableTrampa, nullptr);
    auto* trampa = new ComporTrampaCable;
    ASSERT_EQ(trampa->Inicializa(nullptr), 0);
    ASSERT_EQ(cableTrampa->SetCompor(trampa), 0);
    ASSERT_EQ(comando->GetObjetosPortados()->Anade(cableTrampa), 0);
    Bicho* minas = CreaGranadaMacro(1);
    ASSERT_NE(minas, nullptr);
    auto* pila = new ComporMina;
    FicheroDatosTexto definicion;
    ASSERT_EQ(definicion.LeeTexto("[ .NUMUNIDADES 2 .RADIOINI 0 .RADIOFIN 40 .ALTURA 40 .VELEXPANSION 10 "
                                  ".DURACION 11 .NUM_BRAZOS 4 .NUM_TROZOS 6 ]",
                                  nullptr),
              0);
    ASSERT_EQ(pila->Inicializa(definicion.GetRaiz()), 0);
    ASSERT_EQ(minas->SetCompor(pila), 0);
    ASSERT_EQ(comando->GetObjetosPortados()->Anade(minas), 0);
    pila->PostActualiza();
    ASSERT_FALSE(pila->IsArmada());
    Bicho* atada = nullptr;

    // The guard, heard by a stand-in, comes down the road from the north.
    guardia->PonCompor(new Oyente("guard"));

    std::set<Bicho*> antes;
    {
        m.AplicaOperacionesListas();
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&m.Listas().GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza())
            antes.insert(it.Actual());
        it.Termina();
    }
    std::ostringstream recorrido;
    const auto tick = [&](int32_t t) {
        escena.Tick();
        std::string nuevos;
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&m.Listas().GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza())
            if (antes.insert(it.Actual()).second) nuevos += std::string(" +") + it.Actual()->GetNombre();
        it.Termina();
        const Vector3D& c = comando->GetPosicion();
        const Vector3D& r = ratero->GetPosicion();
        const Vector3D& g = guardia->GetPosicion();
        if (trampa->datos.explosivo != nullptr) atada = trampa->datos.explosivo;
        const auto* mina = atada != nullptr ? static_cast<const RegistroMina*>(atada->GetDatosTipo()) : nullptr;
        char linea[320];
        std::snprintf(linea, sizeof linea,
                      "%d commando %.2f %.2f a%s | thief %.2f %.2f a%s | guard %.2f %.2f | wire %d %s %s | mine %s |%s",
                      t, c.x, c.y, Accion(comando).c_str(), r.x, r.y, Accion(ratero).c_str(), g.x, g.y,
                      trampa->datos.tendida,
                      trampa->datos.explosivo != nullptr ? trampa->datos.explosivo->GetNombre() : "-",
                      trampa->cable != nullptr ? "cable" : "-",
                      mina != nullptr ? std::to_string(mina->estado).c_str() : "-", nuevos.c_str());
        recorrido << linea;
        for (const std::string& o : g_oidos) recorrido << " [" << o << "]";
        recorrido << "\n";
        g_oidos.clear();
    };
    const auto ordena = [&](Bicho* b, int32_t tipo, float x, float y) {
        PoligonoMapa* p = b->GetPoligono()->geometria->GetPoligonoEnPunto(x, y);
        Orden orden;
        orden.SetTipo(tipo);
        orden.Get<ParametrosPunto>()->pos = {x, y, p != nullptr ? p->GetAlturaEn(x, y) : 0.0f, p};
        escena.GetMision().GetDespachador()->EnviaOrden(b, orden);
    };

    int32_t t = 0;
    ordena(ratero, V_EXCAVA_TRAMPA_FOSO, 1350.0f, 960.0f);
    ordena(comando, V_RECUERDA_PUNTO_TRAMPA_CABLE, 1480.0f, 850.0f);
    for (; t < 60; ++t) tick(t);
    ordena(comando, V_TIENDE_TRAMPA_CABLE, 1580.0f, 850.0f);
    for (; t < 160; ++t) tick(t);
    ASSERT_NE(trampa->cable, nullptr) << recorrido.str();
    EXPECT_NE(m.BuscaBicho("RATERO000_T"), nullptr) << recorrido.str();
    EXPECT_EQ(s_pala[0], 1);

    // Loading: the commando walks beside the trap's first stake and puts one mine down on it.
    Orden carga;
    carga.SetTipo(V_CARGA_EXPLOSIVO_EN_TRAMPA_CABLE);
    ParametrosTrampa* p = carga.Get<ParametrosTrampa>();
    p->objeto = minas;
    p->objetivo = cableTrampa;
    PoligonoMapa* junto = comando->GetPoligono()->geometria->GetPoligonoEnPunto(1480.0f, 830.0f);
    p->pos = {1480.0f, 830.0f, junto != nullptr ? junto->GetAlturaEn(1480.0f, 830.0f) : 0.0f, junto};
    escena.GetMision().GetDespachador()->EnviaOrden(comando, carga);
    for (; t < 260; ++t) tick(t);
    EXPECT_NE(trampa->datos.explosivo, nullptr) << recorrido.str();
    EXPECT_EQ(pila->registro.unidades, 1);
    ASSERT_NE(atada, nullptr) << recorrido.str();
    EXPECT_EQ(atada->GetTipoCompor(), TIPO_COMPOR_MINA);

    // The guard walks south down the road across the wire, 3 units a tick.
    for (int32_t i = 0; i < 40; ++i, ++t) {
        const float y = 790.0f + 3.0f * float(i);
        PoligonoMapa* suelo = guardia->GetPoligono()->geometria->GetPoligonoEnPunto(1530.0f, y);
        guardia->SetEscenario(comando->GetEscenario());
        guardia->SetPosicion({1530.0f, y, suelo != nullptr ? suelo->GetAlturaEn(1530.0f, y) : 0.0f}, suelo,
                             guardia->GetAngulo());
        tick(t);
    }
    EXPECT_NE(recorrido.str().find("[guard 253]"), std::string::npos) << recorrido.str();
    const auto* mina = static_cast<const RegistroMina*>(atada->GetDatosTipo());
    ASSERT_NE(mina, nullptr);
    EXPECT_NE(mina->estado & RegistroMina::EXPLOTADA, 0u) << "the mine tied to the wire explodes\n" << recorrido.str();
    EXPECT_EQ(trampa->datos.explosivo, nullptr);
    EXPECT_EQ(trampa->cable, nullptr) << "the wire came down";
    for (auto& [p, flags] : prado) p->flags = flags;
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "trampas_demo.txt"));
}

}  // namespace
