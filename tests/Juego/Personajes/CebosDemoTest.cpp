// End to end on the demo mission, headless, with the game's own motor and the orders through the
// mission's dispatcher: the commando takes the demo's cigarettes (a pack of five) and decoy,
// throws one cigarette toward the guard at the guard post and then puts the decoy down on the
// grass beside him. The cigarettes' behaviour is not built: a stand-in publishes their kind and
// counts and records the events they hear. Per tick: the commando's position, heading and
// current action, the pack's count, every cigarette in the world, the decoy's carrier and place,
// and the events of the tick; the run equals a stored reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "Juego/Bichos/Compor.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Personajes/AULanzarGranada.h"
#include "Juego/Personajes/AUPonerSenuelo.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Registros/FilaSustituta.h"
#include "Juego/Registros/Registros.h"
#include "base/CLista.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"
#include "data/NodoDatos.h"

namespace {

// The events the cigarettes heard this tick, as text.
std::string g_eventos;

class TabacoDemo : public Compor {
public:
    int32_t Inicializa(const NodoDatos* nodo) override
    {
        if (int32_t e = Compor::Inicializa(nodo)) return e;
        datos[0] = nodo != nullptr ? nodo->GetInt("NUMCIGARROS", 0) : 0;
        datos[1] = nodo != nullptr ? nodo->GetInt("NUMUNIDADES", 1) : 1;
        return 0;
    }
    int32_t SetDueno(Bicho* b) override
    {
        if (int32_t e = Compor::SetDueno(b)) return e;
        if (b != nullptr) b->SetTipoCompor(OBJ_TABACO, &datos);
        return 0;
    }
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        char linea[160];
        if (codigo == AULanzarGranada::EVENTO_LANZADO && parametro != nullptr) {
            const auto* d = static_cast<const DatosLanzamiento*>(parametro);
            std::snprintf(linea, sizeof linea, " [%s %d from %s to %.2f %.2f]", GetDueno()->GetNombre(), codigo,
                          d->lanzador != nullptr ? d->lanzador->GetNombre() : "-", d->destino.x, d->destino.y);
        } else {
            std::snprintf(linea, sizeof linea, " [%s %d]", GetDueno() != nullptr ? GetDueno()->GetNombre() : "-",
                          codigo);
        }
        g_eventos += linea;
    }
    int32_t datos[4] = {};
};

TEST(CebosDemo, TheCommandoThrowsACigaretteTowardTheGuardAndPutsTheDecoyDown)
{
    prueba_bichos::FilaSustituta<Compor> fila{RegistroCompor::BuscaEntrada("ComporTabaco"),
                                              Entrada<TabacoDemo, Compor>("")};
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* comando = m.BuscaBicho("Comando");
    Bicho* tabaco = m.BuscaBicho("Tabaco");
    Bicho* senuelo = m.BuscaBicho("Senuelo");
    Bicho* guardia = m.BuscaBicho("Guardia1");
    ASSERT_NE(comando, nullptr);
    ASSERT_NE(tabaco, nullptr);
    ASSERT_NE(senuelo, nullptr);
    ASSERT_NE(guardia, nullptr);
    auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
    ASSERT_NE(compor, nullptr);
    ASSERT_EQ(tabaco->GetTipoCompor(), OBJ_TABACO);
    ASSERT_EQ(GetPalabraObjeto(tabaco, 1), 5) << "a pack of five; " << GetPalabraObjeto(tabaco, 0);
    ASSERT_EQ(senuelo->GetTipoCompor(), AUPonerSenuelo::TIPO_SENUELO);
    comando->CogeObjeto(tabaco, 0, -1, -1);
    comando->CogeObjeto(senuelo, 0, -1, -1);
    g_eventos.clear();

    std::ostringstream recorrido;
    const auto tick = [&](int32_t t) {
        escena.Tick();
        const Vector3D& p = comando->GetPosicion();
        AccionUsuario* accion = compor->GetAccionActual();
        char linea[256];
        std::snprintf(linea, sizeof linea, "%d %.2f %.2f %.2f ang %u action %d pack %d", t, p.x, p.y, p.z,
                      comando->GetAngulo(), accion != nullptr && accion->IsActiva() ? accion->GetIdAccion() : -1,
                      GetPalabraObjeto(tabaco, 1));
        recorrido << linea;
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&m.Listas().GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza()) {
            Bicho* b = it.Actual();
            if (b == tabaco || b->GetTipoCompor() != OBJ_TABACO || b->GetPortador() != nullptr) continue;
            const Vector3D& c = b->GetPosicion();
            std::snprintf(linea, sizeof linea, " cigarette %s %.2f %.2f scene %d visible %d", b->GetNombre(), c.x, c.y,
                          b->GetEscenario(), b->GetVisible());
            recorrido << linea;
        }
        it.Termina();
        const Vector3D& s = senuelo->GetPosicion();
        std::snprintf(linea, sizeof linea, " decoy %s %.2f %.2f%s\n",
                      senuelo->GetPortador() != nullptr ? senuelo->GetPortador()->GetNombre() : "-", s.x, s.y,
                      g_eventos.c_str());
        recorrido << linea;
        g_eventos.clear();
    };
    int32_t t = 0;
    for (; t < 5; ++t) tick(t);
    Orden orden;
    orden.SetTipo(V_LANZARTABACO);
    const Vector3D& g = guardia->GetPosicion();
    orden.Get<ParametrosPunto>()->pos = {g.x, g.y, g.z, guardia->GetPoligono()};
    escena.GetMision().GetDespachador()->EnviaOrden(comando, orden);
    for (; t < 60; ++t) tick(t);
    EXPECT_EQ(GetPalabraObjeto(tabaco, 1), 4) << recorrido.str();
    EXPECT_EQ(tabaco->GetPortador(), comando);

    orden = Orden{};
    orden.SetTipo(V_PON_SENUELO);
    const Vector3D& c = comando->GetPosicion();
    const float x = c.x - 60.0f, y = c.y - 40.0f;
    PoligonoMapa* hierba = comando->GetPoligono()->geometria->GetPoligonoEnPunto(x, y);
    ASSERT_NE(hierba, nullptr);
    orden.Get<ParametrosPunto>()->pos = {x, y, hierba->GetAlturaEn(x, y), hierba};
    escena.GetMision().GetDespachador()->EnviaOrden(comando, orden);
    for (; t < 160; ++t) tick(t);
    EXPECT_EQ(senuelo->GetPortador(), nullptr) << "the decoy lies on the grass\n" << recorrido.str();
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "cebos_senuelo_demo.txt"));
}

}  // namespace
