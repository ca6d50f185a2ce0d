// The knife and the document folder on the demo world, with the demo's own animations: the
// thrown knife leaves the hand at the throw animation's first mark, at its end when it has no
// marks, or at once when the thrower's model lacks it; a stab interrupted before its strike mark
// still strikes, once; a dropped folder spreads the documents it holds beside its carrier. The
// squad is hidden from the other soldiers, who would shoot it down meanwhile.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AndantePrueba.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUAcuchillar.h"
#include "Juego/Personajes/AULanzarCuchillo.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "comun/EscenaDemo.h"
#include "comun/EscuadraOculta.h"

namespace {

using prueba::Andante;
using prueba::OrdenDe;

constexpr uint32_t GRADO = 11930464u;

// A behaviour that keeps the events and impact codes it receives.
class ComporAnotado : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* datos) override
    {
        eventos.push_back(codigo);
        if (codigo == EVENTO_IMPACTO && datos != nullptr) {
            const ImpactoBicho* i = static_cast<const ImpactoBicho*>(datos);
            impactos.push_back(i->descriptor != nullptr ? i->descriptor->codigo : -1);
        }
    }
    std::vector<int32_t> eventos;
    std::vector<int32_t> impactos;
};

class ArmaBlancaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        comando = escena.GetMundo().BuscaBicho("Comando");
        guardia = escena.GetMundo().BuscaBicho("Guardia1");
        ASSERT_NE(comando, nullptr);
        ASSERT_NE(guardia, nullptr);
        ocultos.Oculta(escena.GetMundo(), {"COMANDO", "ESPIA", "RATERO", "BRUNDO"});
        // The guard's own behaviour set aside: it only records.
        original = guardia->SueltaCompor();
        anotado = new ComporAnotado;
        guardia->PonCompor(anotado);
        for (Bicho& c : cuchillos) {
            c.SetNombre("CuchilloPrueba");
            c.PonTipoCompor(OBJ_CUCHILLO);
            c.SetDimCuadricula(new DimCuadricula{1, 1});
        }
    }
    void TearDown() override
    {
        for (Bicho& c : cuchillos)
            if (Bicho* p = c.GetPortador()) p->QuitaObjeto(&c);
        andante.reset();
        delete guardia->SueltaCompor();
        guardia->PonCompor(original);
    }
    // A test behaviour on `b` with an animation player of its own, as the game's behaviour has, so
    // that the actions see the animations of the character's set play.
    void Prepara(Bicho* b)
    {
        andante = std::make_unique<Andante>(escena, b);
        ASSERT_TRUE(andante->listo);
        andante->compor.reproductor = std::make_unique<ReproductorAnimacion>();
        ASSERT_EQ(andante->compor.reproductor->Inicializa(), 0);
        ASSERT_EQ(andante->compor.reproductor->SetDueno(b), 0);
    }
    template <class A>
    A* Anade()
    {
        auto* accion = new A;
        EXPECT_EQ(accion->Configura(nullptr), 0);
        EXPECT_EQ(accion->Engancha(andante->bicho, &andante->compor), 0);
        andante->compor.acciones.Anade(accion);
        return accion;
    }
    // One tick as the behaviour's: the mission, the manager, the action, then the player.
    void Tick()
    {
        andante->Tick();
        andante->compor.PasoReproductor(false);
    }
    PosMundo Punto(Bicho* b, float dx)
    {
        const Vector3D p = b->GetPosicion();
        PoligonoMapa* s = b->GetPoligono()->geometria->GetPoligonoEnPunto(p.x + dx, p.y);
        EXPECT_NE(s, nullptr);
        return {p.x + dx, p.y, s != nullptr ? s->GetAlturaEn(p.x + dx, p.y) : 0.0f, s};
    }

    // The kind data of the test's folders, outliving the world that points at it.
    int32_t datos[2][4] = {};
    escena_demo::EscenaDemo escena;
    prueba::EscuadraOculta ocultos;
    Bicho* comando = nullptr;
    Bicho* guardia = nullptr;
    Compor* original = nullptr;
    ComporAnotado* anotado = nullptr;
    std::unique_ptr<Andante> andante;
    Bicho cuchillos[1];
};

// When the knife leaves the hand: at the first mark of the throw animation, at its end when the
// animation has no marks (the commando's crouched throw), at the first step when the thrower's
// model has no throw animation (the guard's).
TEST_F(ArmaBlancaDemo, ElCuchilloSaleEnLaPrimeraMarcaAlFinalOEnElPrimerPaso)
{
    enum Momento { EN_LA_MARCA, AL_FINAL, EN_EL_PRIMER_PASO };
    const struct {
        const char* lanzador;
        bool agachado;
        const char* animacion;
        Momento momento;
    } casos[] = {
        {"Comando", false, "LANZAR_CUCHILLO", EN_LA_MARCA},
        {"Comando", true, "LANZAR_CUCHILLO_EN_TIERRA", AL_FINAL},
        {"Guardia1", false, "LANZAR_CUCHILLO", EN_EL_PRIMER_PASO},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.lanzador) + " " + c.animacion);
        Bicho* b = escena.GetMundo().BuscaBicho(c.lanzador);
        ASSERT_NE(b, nullptr);
        Prepara(b);
        AULanzarCuchillo* accion = Anade<AULanzarCuchillo>();
        b->SetEstadoFisico(c.agachado ? FST_AGACHADO : FST_ANDANDO);
        if (EstadoLogico* l = b->GetEstadoLogico()) l->SetEstado(c.agachado ? EL_AGACHADO : EL_NORMAL, nullptr);
        const int32_t animacion = GetIndiceAnimacion(c.animacion);
        ASSERT_EQ(accion->GetAnimacion(), animacion);
        Animador* animador = b->GetAnimador();
        ASSERT_NE(animador, nullptr);
        // The demo's sets are what the cases say.
        ASSERT_EQ(b->TieneAnimacion(animacion), c.momento != EN_EL_PRIMER_PASO);
        ASSERT_EQ(animador->TieneMarcasTiempo(animacion), c.momento == EN_LA_MARCA);
        // The guard carries nothing in the demo: a carried-items list of the test's own.
        std::unique_ptr<ObjetosPortados> portados;
        if (b->GetObjetosPortados() == nullptr) {
            portados = std::make_unique<ObjetosPortados>();
            ASSERT_EQ(portados->Inicializa(b), 0);
            b->SetObjetosPortados(portados.get());
        }
        ASSERT_EQ(b->CogeObjeto(&cuchillos[0], 1, -1, 0), 0);
        ASSERT_TRUE(b->TieneObjetoDeTipo(OBJ_CUCHILLO));

        Orden orden = OrdenDe(V_LANZA_CUCHILLO_A_POS);
        orden.Get<ParametrosPunto>()->pos = Punto(b, 80.0f);
        andante->Ordena(orden);
        ASSERT_EQ(accion->GetEstado(), AULanzarCuchillo::LANZAMIENTO_EN_MANO);
        ReproductorAnimacion* jugador = andante->compor.reproductor.get();
        int32_t ticks = 0;
        while (ticks < 200 && cuchillos[0].GetPortador() == b) {
            Tick();
            ++ticks;
        }
        ASSERT_EQ(cuchillos[0].GetPortador(), nullptr);
        switch (c.momento) {
        case EN_LA_MARCA:
            EXPECT_GT(ticks, 1);
            // The step runs before the player advances: it saw the mark's frame.
            EXPECT_EQ(jugador->GetFrameJugado() - 1, animador->BuscaMarca(animacion, nullptr));
            EXPECT_EQ(jugador->GetEstado(), REPRODUCTOR_EN_CURSO);
            break;
        case AL_FINAL:
            EXPECT_GT(ticks, 10);
            EXPECT_NE(jugador->GetEstado(), REPRODUCTOR_EN_CURSO);
            break;
        case EN_EL_PRIMER_PASO: EXPECT_EQ(ticks, 1); break;
        }
        for (int32_t t = 0; t < 100 && accion->IsActiva(); ++t) Tick();
        EXPECT_FALSE(accion->IsActiva());
        andante.reset();
        if (portados != nullptr) {
            portados->Libera();
            b->SueltaObjetosPortados();
        }
    }
}

// A stab interrupted between its start and its strike mark still strikes, once: by an order that
// maps to another action and by a new stab order.
TEST_F(ArmaBlancaDemo, UnaPunaladaInterrumpidaGolpeaIgual)
{
    for (const bool otraPunalada : {false, true}) {
        SCOPED_TRACE(otraPunalada ? "a new stab" : "a walk");
        anotado->impactos.clear();
        Prepara(comando);
        AUAcuchillar* accion = Anade<AUAcuchillar>();
        ASSERT_EQ(comando->CogeObjeto(&cuchillos[0], 1, -1, 0), 0);
        guardia->PonEstado(PALABRA_CONTROL, AUAcuchillar::CONTROL_ACUCHILLABLE);
        // The commando 60 west of the guard, which faces him: the stab from the side.
        const Vector3D g = guardia->GetPosicion();
        comando->SetPosicion({g.x - 60.0f, g.y, g.z}, guardia->GetPoligono(), 0);
        guardia->SetPosicion(g, guardia->GetPoligono(),
                             AnguloEntrePuntos(g.x, g.y, g.z, g.x - 60.0f, g.y) + 180 * GRADO);
        Orden acuchilla = OrdenDe(V_ACUCHILLA);
        acuchilla.Get<ParametrosBicho>()->bicho = guardia;
        andante->Ordena(acuchilla);
        ASSERT_TRUE(accion->IsActiva());
        for (int32_t t = 0; t < 300 && accion->GetEstado() != AUAcuchillar::ACUCHILLAR_APUNALANDO; ++t) Tick();
        ASSERT_EQ(accion->GetEstado(), AUAcuchillar::ACUCHILLAR_APUNALANDO);
        ASSERT_EQ(accion->GetAnimacion(), GetIndiceAnimacion("CUCHILLO_COSTADO"));
        Tick();
        // The animation carries its strike mark: the blow waits for it.
        EXPECT_TRUE(anotado->impactos.empty());

        if (otraPunalada) {
            andante->Ordena(acuchilla);
        } else {
            const Vector3D p = comando->GetPosicion();
            andante->Ordena(prueba::OrdenIrA(comando, p.x - 50.0f, p.y));
            EXPECT_FALSE(accion->IsActiva());
        }
        EXPECT_EQ(anotado->impactos, std::vector<int32_t>{2});
        andante.reset();
        comando->QuitaObjeto(&cuchillos[0]);
    }
}

// Dropping a document folder spreads one document per part it holds beside the carrier, each
// made from the demo's macro and named for its text, and the folder goes.
TEST_F(ArmaBlancaDemo, UnaCarpetaLlenaSueltaTresDocumentos)
{
    Bicho* espia = escena.GetMundo().BuscaBicho("ESPIA");
    ASSERT_NE(espia, nullptr);
    auto* compor = dynamic_cast<ComporUsuario*>(espia->GetCompor());
    ASSERT_NE(compor, nullptr);
    const struct {
        const char* carpeta;
        int32_t partes;
        std::vector<uint32_t> textos;
    } casos[] = {
        {"DocMapa", 0x4, {CodigoCuatro("DOMA")}},
        {"DocCodigos", 0x7, {CodigoCuatro("DOCO"), CodigoCuatro("DOMA"), CodigoCuatro("DORE")}},
    };
    int32_t creados = 0;
    const int32_t propios = espia->GetNumObjetos();  // what the spy carries from the start
    for (size_t i = 0; i < std::size(casos); ++i) {
        const auto& c = casos[i];
        SCOPED_TRACE(c.carpeta);
        Bicho* carpeta = escena.GetMundo().BuscaBicho(c.carpeta);
        ASSERT_NE(carpeta, nullptr);
        // The documents' own behaviour is not built: it would publish the kind and the parts.
        datos[i][0] = c.partes;
        carpeta->SetTipoCompor(OBJ_DOCUMENTOS, datos[i]);
        ASSERT_EQ(espia->CogeObjeto(carpeta, 0, -1, -1), 0);
        ASSERT_EQ(carpeta->GetPortador(), espia);

        Orden suelta = OrdenDe(V_SUELTA_BICHO_DESDE_INVENTARIO);
        suelta.Get<ParametrosSoltarObjeto>()->portador = espia;
        suelta.Get<ParametrosSoltarObjeto>()->objeto = carpeta;
        compor->DespachaOrden(&suelta);
        escena.Tick();
        EXPECT_EQ(espia->GetNumObjetos(), propios);
        EXPECT_EQ(escena.GetMundo().BuscaBicho(c.carpeta), nullptr) << "the folder is deleted";
        const Vector3D& e = espia->GetPosicion();
        for (const uint32_t texto : c.textos) {
            char nombre[32];
            std::snprintf(nombre, sizeof nombre, "13ZTIDLOCCOD13%05d", creados++);
            const Bicho* d = escena.GetMundo().BuscaBicho(nombre);
            ASSERT_NE(d, nullptr) << nombre;
            EXPECT_EQ(d->GetCodigoAyuda(), texto) << nombre;
            EXPECT_EQ(d->GetPortador(), nullptr);
            EXPECT_NE(d->GetPoligono(), nullptr);
            const Vector3D& p = d->GetPosicion();
            EXPECT_LT(std::hypot(p.x - e.x, p.y - e.y), 80.0f) << nombre << " lies beside the spy";
        }
        char siguiente[32];
        std::snprintf(siguiente, sizeof siguiente, "13ZTIDLOCCOD13%05d", creados);
        EXPECT_EQ(escena.GetMundo().BuscaBicho(siguiente), nullptr) << "no more documents than parts";
    }
}

}  // namespace
