// End to end on the demo world, with the orders through the mission's dispatcher and the world's
// own tick: the commando draws the pistol, turns to the barrel's dummy, fires at it and holsters
// (the weapon handler is the recording one, the weapons part not being in play); the spy throws a
// knife at a point on the grass. Per tick: both characters' positions and headings, the actions'
// states, the handler's operation and phase, and where the knife is; the run equals a stored
// reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>

#include "../../comun/ManejadorArmaFalso.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUDispararArma.h"
#include "Juego/Personajes/AULanzarCuchillo.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

class ArmasCuchilloDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        comando = escena.GetMundo().BuscaBicho("Comando");
        espia = escena.GetMundo().BuscaBicho("ESPIA");
        barril = escena.GetMundo().BuscaBicho("Barril");
        ASSERT_NE(comando, nullptr);
        ASSERT_NE(espia, nullptr);
        ASSERT_NE(barril, nullptr);
        ASSERT_NE(barril->GetDummy(), nullptr);
        auto* cc = dynamic_cast<ComporUsuario*>(comando->GetCompor());
        auto* ce = dynamic_cast<ComporUsuario*>(espia->GetCompor());
        ASSERT_NE(cc, nullptr);
        ASSERT_NE(ce, nullptr);
        auto manejador = std::make_unique<ManejadorArmaFalso>();
        arma = manejador.get();
        ASSERT_EQ(cc->PonManejadorArma(std::move(manejador), nullptr), 0);
        pistola = Anade<AUDispararArma>(cc, comando);
        lanzar = Anade<AULanzarCuchillo>(ce, espia);
        ASSERT_NE(pistola, nullptr);
        ASSERT_NE(lanzar, nullptr);
        arma_.SetNombre("PistolaComando");
        arma_.PonTipoCompor(OBJ_PISTOLA);
        arma_.SetDimCuadricula(new DimCuadricula{1, 1});
        ASSERT_EQ(comando->CogeObjeto(&arma_, 1, -1, 0), 0);
        cuchillo.SetNombre("CuchilloEspia");
        cuchillo.PonTipoCompor(OBJ_CUCHILLO);
        cuchillo.SetDimCuadricula(new DimCuadricula{1, 1});
        ASSERT_EQ(espia->CogeObjeto(&cuchillo, 1, -1, 0), 0);
    }
    void TearDown() override
    {
        if (arma_.GetPortador() == comando) comando->QuitaObjeto(&arma_);
        if (cuchillo.GetPortador() == espia) espia->QuitaObjeto(&cuchillo);
    }
    template <class A>
    A* Anade(ComporUsuario* compor, Bicho* b)
    {
        auto* accion = new A;
        if (accion->Configura(nullptr) != 0 || accion->Engancha(b, compor) != 0) {
            delete accion;
            return nullptr;
        }
        compor->acciones.Anade(accion);
        return accion;
    }
    void Ordena(Bicho* b, const Orden& orden) { escena.GetMision().GetDespachador()->EnviaOrden(b, orden); }
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i, ++tick) {
            escena.Tick();
            const Vector3D& c = comando->GetPosicion();
            const Vector3D& e = espia->GetPosicion();
            const Vector3D& k = cuchillo.GetPosicion();
            char linea[300];
            std::snprintf(linea, sizeof linea,
                          "%d cmd %.2f %.2f %.2f a %u pistol %d op %d ph %d out %d | spy %.2f %.2f %.2f a %u throw %d "
                          "knives %d knife %s %.2f %.2f %.2f\n",
                          tick, c.x, c.y, c.z, comando->GetAngulo(), pistola->GetEstado(), arma->operacion, arma->fase,
                          arma->desenfundada ? 1 : 0, e.x, e.y, e.z, espia->GetAngulo(), lanzar->GetEstado(),
                          espia->CuentaObjetosDeTipo(OBJ_CUCHILLO),
                          cuchillo.GetPortador() == espia ? "carried" : "world", k.x, k.y, k.z);
            recorrido << linea;
        }
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    Bicho* espia = nullptr;
    Bicho* barril = nullptr;
    ManejadorArmaFalso* arma = nullptr;
    AUDispararArma* pistola = nullptr;
    AULanzarCuchillo* lanzar = nullptr;
    Bicho arma_;
    Bicho cuchillo;
    int32_t tick = 0;
    std::ostringstream recorrido;
};

TEST_F(ArmasCuchilloDemo, ElComandoDisparaAlDummyYEnfundaYLaEspiaLanzaUnCuchillo)
{
    Orden dispara;
    dispara.SetTipo(V_DISPARA_PISTOLA_A_DUMMY);
    dispara.Get<ParametrosDummy>()->dummy = barril->GetDummy();
    Ordena(comando, dispara);
    const Vector3D e = espia->GetPosicion();
    const float x = e.x, y = e.y - 80.0f;
    PoligonoMapa* hierba = espia->GetPoligono()->geometria->GetPoligonoEnPunto(x, y);
    ASSERT_NE(hierba, nullptr);
    Orden lanza;
    lanza.SetTipo(V_LANZA_CUCHILLO_A_POS);
    lanza.Get<ParametrosPunto>()->pos = {x, y, hierba->GetAlturaEn(x, y), hierba};
    Ordena(espia, lanza);
    for (int32_t i = 0; i < 200 && pistola->GetEstado() != AUDispararArma::ARMA_LISTA; ++i) Ticks(1);
    ASSERT_EQ(pistola->GetEstado(), AUDispararArma::ARMA_LISTA) << recorrido.str();
    EXPECT_NE(recorrido.str().find("op 3"), std::string::npos) << "the handler fired at the dummy";

    Orden enfunda;
    enfunda.SetTipo(V_ENFUNDA_ARMA);
    Ordena(comando, enfunda);
    for (int32_t i = 0; i < 50 && pistola->IsActiva(); ++i) Ticks(1);
    Ticks(5);
    EXPECT_FALSE(pistola->IsActiva());
    EXPECT_FALSE(arma->IsDesenfundada());
    EXPECT_FALSE(lanzar->IsActiva());
    EXPECT_EQ(cuchillo.GetPortador(), nullptr);
    EXPECT_EQ(cuchillo.GetPosicion().x, x);
    EXPECT_EQ(cuchillo.GetPosicion().y, y);
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "armas_cuchillo_demo.txt"));
}

}  // namespace
