// End to end on the demo world, with the orders through the mission's dispatcher, the world's own
// tick and the game's weapon handler, whose shots go through the action geometry. First the
// commando, within a pistol's reach of the barrel, draws the pistol he carries, turns to the
// barrel's dummy, fires at it and holsters while the spy throws a knife at a point on the grass.
// Then the commando walks to the pistol lying by the road, picks it up, walks back within reach of
// the barrel, fires at the dummy and holsters, while the spy throws one of the demo's knives at a
// point and walks over to pick it up again. Per tick: both characters' positions and
// headings, what they carry, the actions' states, the handler's operation and phase, and where
// the knife and the pistol are; each run equals a stored reference. Both are hidden from the
// soldiers, who would shoot them down on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUCoger.h"
#include "Juego/Personajes/AUDispararArma.h"
#include "Juego/Personajes/AULanzarCuchillo.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadorArmaUsuario.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"
#include "comun/EscuadraOculta.h"
#include "data/FicheroDatos.h"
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
        ocultos.Oculta(escena.GetMundo(), {"Comando", "ESPIA"});
        auto* cc = dynamic_cast<ComporUsuario*>(comando->GetCompor());
        auto* ce = dynamic_cast<ComporUsuario*>(espia->GetCompor());
        ASSERT_NE(cc, nullptr);
        ASSERT_NE(ce, nullptr);
        arma = dynamic_cast<ManejadorArmaUsuario*>(cc->GetManejadorArma());
        ASSERT_NE(arma, nullptr) << "the game gives the commando its weapon handler";
        // The demo gives the commando the pistol action and the spy the knife throw.
        pistola = dynamic_cast<AUDispararArma*>(cc->BuscaAccion(AUDispararArma::ID));
        lanzar = dynamic_cast<AULanzarCuchillo*>(ce->BuscaAccion(AULanzarCuchillo::ID));
        ASSERT_NE(pistola, nullptr);
        ASSERT_NE(lanzar, nullptr);
    }
    // The test's own knife on the spy, its kind published by its behaviour.
    void LlevaCuchilloPropio()
    {
        cuchillo.SetNombre("CuchilloEspia");
        FicheroDatosTexto definicion;
        ASSERT_EQ(definicion.LeeTexto("[ ]", nullptr), 0);
        Compor* compor = RegistroCompor::CreaPorNombre("ComporCuchillo");
        ASSERT_NE(compor, nullptr);
        ASSERT_EQ(compor->Inicializa(definicion.GetRaiz()), 0);
        ASSERT_EQ(cuchillo.SetCompor(compor), 0);
        ASSERT_EQ(cuchillo.GetTipoCompor(), OBJ_CUCHILLO);
        cuchillo.SetDimCuadricula(new DimCuadricula{1, 1});
        ASSERT_EQ(espia->CogeObjeto(&cuchillo, 1, -1, 0), 0);
    }
    void TearDown() override
    {
        if (cuchillo.GetPortador() == espia) espia->QuitaObjeto(&cuchillo);
    }
    void Ordena(Bicho* b, const Orden& orden) { escena.GetMision().GetDespachador()->EnviaOrden(b, orden); }
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i, ++tick) {
            escena.Tick();
            const Vector3D& c = comando->GetPosicion();
            const Vector3D& e = espia->GetPosicion();
            const Vector3D& k = cuchilloVisto->GetPosicion();
            const Vector3D& p = pistolaVista->GetPosicion();
            char linea[400];
            std::snprintf(linea, sizeof linea,
                          "%d cmd %.2f %.2f %.2f a %u items %d pick %d pistol %d op %d ph %d out %d gun %s %.2f %.2f | "
                          "spy %.2f %.2f %.2f a %u items %d pick %d throw %d knives %d knife %s %.2f %.2f %.2f\n",
                          tick, c.x, c.y, c.z, comando->GetAngulo(), comando->GetNumObjetos(), Coger(comando),
                          pistola->GetEstado(), arma->GetOperacion(), arma->GetFase(), arma->IsDesenfundada() ? 1 : 0,
                          pistolaVista->GetPortador() == comando ? "carried" : "world", p.x, p.y, e.x, e.y, e.z,
                          espia->GetAngulo(), espia->GetNumObjetos(), Coger(espia), lanzar->GetEstado(),
                          espia->CuentaObjetosDeTipo(OBJ_CUCHILLO),
                          cuchilloVisto->GetPortador() == espia ? "carried" : "world", k.x, k.y, k.z);
            recorrido << linea;
        }
    }
    // Whether the handler's shots carried out the pistol's action at a dummy on the barrel's dummy.
    bool DisparoAlBarril() const
    {
        for (const EnvioArma& e : arma->GetEnvios())
            if (e.accion == 19 && e.destino == "Barril") return true;
        return false;
    }
    // The state of a character's pick-up action.
    static int32_t Coger(Bicho* b)
    {
        auto* compor = dynamic_cast<ComporUsuario*>(b->GetCompor());
        auto* coger = compor != nullptr ? dynamic_cast<AUCoger*>(compor->BuscaAccion(AUCoger::ID)) : nullptr;
        return coger != nullptr ? coger->GetEstado() : -1;
    }
    PosMundo Punto(float x, float y)
    {
        PoligonoMapa* s = espia->GetPoligono()->geometria->GetPoligonoEnPunto(x, y);
        EXPECT_NE(s, nullptr);
        return {x, y, s != nullptr ? s->GetAlturaEn(x, y) : 0.0f, s};
    }
    void Coloca(Bicho* b, float x, float y)
    {
        const PosMundo p = Punto(x, y);
        b->SetPosicion({p.x, p.y, p.z}, p.poligono, b->GetAngulo());
    }

    // The kind data of the demo's pistol, outliving the world that points at it.
    escena_demo::EscenaDemo escena;
    prueba::EscuadraOculta ocultos;
    Bicho* comando = nullptr;
    Bicho* espia = nullptr;
    Bicho* barril = nullptr;
    ManejadorArmaUsuario* arma = nullptr;  // owned by the commando's behaviour
    AUDispararArma* pistola = nullptr;
    AULanzarCuchillo* lanzar = nullptr;
    Bicho cuchillo;
    Bicho* cuchilloVisto = &cuchillo;
    Bicho* pistolaVista = nullptr;  // the pistol whose place the trace follows
    int32_t tick = 0;
    std::ostringstream recorrido;
};

TEST_F(ArmasCuchilloDemo, ElComandoDisparaAlDummyYEnfundaYLaEspiaLanzaUnCuchillo)
{
    LlevaCuchilloPropio();
    pistolaVista = escena.GetMundo().BuscaBicho("PistolaComando");
    ASSERT_NE(pistolaVista, nullptr);
    ASSERT_EQ(pistolaVista->GetPortador(), comando);
    // The commando within a pistol's reach of the barrel, east of it.
    Coloca(comando, 1330.0f, 900.0f);
    Ticks(2);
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
    EXPECT_TRUE(DisparoAlBarril()) << "through the action geometry";

    Orden enfunda;
    enfunda.SetTipo(V_ENFUNDA_ARMA);
    Ordena(comando, enfunda);
    for (int32_t i = 0; i < 50 && (pistola->IsActiva() || lanzar->IsActiva()); ++i) Ticks(1);
    Ticks(5);
    EXPECT_FALSE(pistola->IsActiva());
    EXPECT_FALSE(arma->IsDesenfundada());
    EXPECT_FALSE(lanzar->IsActiva());
    EXPECT_EQ(cuchillo.GetPortador(), nullptr);
    EXPECT_EQ(cuchillo.GetPosicion().x, x);
    EXPECT_EQ(cuchillo.GetPosicion().y, y);
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "armas_cuchillo_demo.txt"));
}

TEST_F(ArmasCuchilloDemo, ElComandoCogeLaPistolaDisparaYEnfundaYLaEspiaRecuperaSuCuchillo)
{
    Bicho* pistolaDemo = escena.GetMundo().BuscaBicho("Pistola");
    Bicho* cuchilloDemo = escena.GetMundo().BuscaBicho("Cuchillo1");
    ASSERT_NE(pistolaDemo, nullptr);
    ASSERT_NE(cuchilloDemo, nullptr);
    // Their behaviours published the kind, the pistol's ammunition and the pick-up class.
    ASSERT_EQ(pistolaDemo->GetTipoCompor(), OBJ_PISTOLA);
    EXPECT_EQ(GetMunicionObjeto(pistolaDemo), 8);
    EXPECT_TRUE(pistolaDemo->IsEstado(PALABRA_INTERFAZ, 0x10));
    ASSERT_EQ(cuchilloDemo->GetTipoCompor(), OBJ_CUCHILLO);
    EXPECT_TRUE(cuchilloDemo->IsEstado(PALABRA_INTERFAZ, 0x10));
    pistolaVista = pistolaDemo;
    cuchilloVisto = cuchilloDemo;
    // The commando on the road 140 east of the pistol; the spy where the demo puts him, with the
    // knife in his backpack.
    Coloca(comando, 1000.0f, 430.0f);
    ASSERT_EQ(espia->CogeObjeto(cuchilloDemo, 0, -1, -1), 0);
    Ticks(2);

    Orden coge;
    coge.SetTipo(V_COGE_BICHO);
    coge.Get<ParametrosBicho>()->bicho = pistolaDemo;
    Ordena(comando, coge);
    const Vector3D e = espia->GetPosicion();
    const PosMundo blanco = Punto(e.x, e.y - 80.0f);
    ASSERT_NE(blanco.poligono, nullptr);
    Orden lanza;
    lanza.SetTipo(V_LANZA_CUCHILLO_A_POS);
    lanza.Get<ParametrosPunto>()->pos = blanco;
    Ordena(espia, lanza);
    for (int32_t i = 0; i < 600 && (pistolaDemo->GetPortador() != comando || lanzar->IsActiva()); ++i) Ticks(1);
    ASSERT_EQ(pistolaDemo->GetPortador(), comando) << recorrido.str();
    ASSERT_FALSE(lanzar->IsActiva());
    EXPECT_EQ(cuchilloDemo->GetPortador(), nullptr);
    EXPECT_EQ(cuchilloDemo->GetPosicion().x, blanco.x);
    EXPECT_EQ(cuchilloDemo->GetPosicion().y, blanco.y);

    // The commando walks back within a pistol's reach of the barrel and fires at its dummy; the
    // spy goes for his knife.
    Orden vete;
    vete.SetTipo(V_VETE_A_PUNTO);
    vete.Get<ParametrosPunto>()->pos = Punto(1330.0f, 900.0f);
    Ordena(comando, vete);
    for (int32_t i = 0; i < 600 && (std::abs(comando->GetPosicion().x - 1330.0f) > 5.0f ||
                                    std::abs(comando->GetPosicion().y - 900.0f) > 5.0f);
         ++i)
        Ticks(1);
    ASSERT_NEAR(comando->GetPosicion().x, 1330.0f, 5.0f) << recorrido.str();
    arma->OlvidaEnvios();
    Orden dispara;
    dispara.SetTipo(V_DISPARA_PISTOLA_A_DUMMY);
    dispara.Get<ParametrosDummy>()->dummy = barril->GetDummy();
    Ordena(comando, dispara);
    coge.Get<ParametrosBicho>()->bicho = cuchilloDemo;
    Ordena(espia, coge);
    for (int32_t i = 0;
         i < 600 && (pistola->GetEstado() != AUDispararArma::ARMA_LISTA || cuchilloDemo->GetPortador() != espia); ++i)
        Ticks(1);
    ASSERT_EQ(pistola->GetEstado(), AUDispararArma::ARMA_LISTA) << recorrido.str();
    EXPECT_NE(recorrido.str().find("op 3"), std::string::npos) << "the handler fired at the dummy";
    EXPECT_TRUE(DisparoAlBarril()) << "through the action geometry";
    EXPECT_EQ(cuchilloDemo->GetPortador(), espia) << recorrido.str();

    Orden enfunda;
    enfunda.SetTipo(V_ENFUNDA_ARMA);
    Ordena(comando, enfunda);
    for (int32_t i = 0; i < 50 && pistola->IsActiva(); ++i) Ticks(1);
    Ticks(5);
    EXPECT_FALSE(pistola->IsActiva());
    EXPECT_FALSE(arma->IsDesenfundada());
    EXPECT_EQ(pistolaDemo->GetPortador(), comando);
    EXPECT_EQ(espia->CuentaObjetosDeTipo(OBJ_CUCHILLO), 1);
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "coger_disparar_recuperar_demo.txt"));
}

}  // namespace
