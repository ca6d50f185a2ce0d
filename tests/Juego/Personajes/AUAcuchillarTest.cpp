// The knife attack on the demo world's commando against the guard (its own behaviour set aside for
// one that records what it receives): the refusals, the back-turned test, the neck stab from
// behind, the stab of a crouched attacker, and the knife dropped during the approach. The commando
// is hidden from the other soldiers, who would shoot him down while he creeps up.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AndantePrueba.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUAcuchillar.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "comun/EscenaDemo.h"
#include "comun/EscuadraOculta.h"

namespace {

using prueba::Andante;
using prueba::OrdenDe;

constexpr uint32_t GRADO = 11930464u;

// The victim's behaviour: the events it receives and the impact codes.
class ComporVictima : public Compor {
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

class AUAcuchillarDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        comando = escena.GetMundo().BuscaBicho("Comando");
        guardia = escena.GetMundo().BuscaBicho("Guardia1");
        ASSERT_NE(comando, nullptr);
        ASSERT_NE(guardia, nullptr);
        ocultos.Oculta(escena.GetMundo(), {"Comando"});
        andante = std::make_unique<Andante>(escena, comando);
        ASSERT_TRUE(andante->listo);
        accion = new AUAcuchillar;
        ASSERT_EQ(accion->Configura(nullptr), 0);
        ASSERT_EQ(accion->Engancha(comando, &andante->compor), 0);
        andante->compor.acciones.Anade(accion);
        cuchillo.SetNombre("CuchilloPrueba");
        cuchillo.PonTipoCompor(OBJ_CUCHILLO);
        cuchillo.SetDimCuadricula(new DimCuadricula{1, 1});
        ASSERT_EQ(comando->CogeObjeto(&cuchillo, 1, -1, 0), 0);
        original = guardia->SueltaCompor();
        victima = new ComporVictima;
        guardia->PonCompor(victima);
        guardia->PonEstado(PALABRA_CONTROL, AUAcuchillar::CONTROL_ACUCHILLABLE);
        // The commando 60 units west of the guard, on the guard's floor.
        const Vector3D g = guardia->GetPosicion();
        comando->SetPosicion({g.x - 60.0f, g.y, g.z}, guardia->GetPoligono(), 0);
    }
    void TearDown() override
    {
        if (cuchillo.GetPortador() == comando) comando->QuitaObjeto(&cuchillo);
        if (guardia != nullptr) {
            delete guardia->SueltaCompor();
            guardia->PonCompor(original);
        }
        andante.reset();
    }
    // The guard's heading: the direction from the commando to it, turned by `desvio`.
    void GiraGuardia(uint32_t desvio)
    {
        const Vector3D a = comando->GetPosicion();
        const Vector3D g = guardia->GetPosicion();
        guardia->SetPosicion(g, guardia->GetPoligono(), AnguloEntrePuntos(g.x, g.y, g.z, a.x, a.y) + desvio);
    }
    Orden OrdenAcuchilla(Bicho* b)
    {
        Orden orden = OrdenDe(V_ACUCHILLA);
        orden.Get<ParametrosBicho>()->bicho = b;
        return orden;
    }

    escena_demo::EscenaDemo escena;
    prueba::EscuadraOculta ocultos;
    Bicho* comando = nullptr;
    Bicho* guardia = nullptr;
    std::unique_ptr<Andante> andante;
    AUAcuchillar* accion = nullptr;
    Bicho cuchillo;
    Compor* original = nullptr;
    ComporVictima* victima = nullptr;
};

TEST_F(AUAcuchillarDemo, SinElFlagDeAcuchillableSeRechaza)
{
    guardia->QuitaEstado(PALABRA_CONTROL, AUAcuchillar::CONTROL_ACUCHILLABLE);
    for (Bicho* objetivo : {guardia, static_cast<Bicho*>(nullptr)}) {
        Orden orden = OrdenAcuchilla(objetivo);
        EXPECT_TRUE(accion->ProcesaOrden(&orden));
        EXPECT_EQ(accion->GetResultado(), RESULTADO_RECHAZADA);
        EXPECT_FALSE(accion->IsActiva());
    }
    EXPECT_TRUE(victima->eventos.empty());
}

TEST_F(AUAcuchillarDemo, LaEspaldaVueltaDentroDe23GradosYALaMismaAltura)
{
    andante->Ordena(OrdenAcuchilla(guardia));
    ASSERT_TRUE(accion->IsActiva());
    EXPECT_EQ(accion->GetResultado(), RESULTADO_ACEPTADA);
    EXPECT_EQ(victima->eventos.front(), AUAcuchillar::EVENTO_ELEGIDA);
    struct Caso {
        int64_t desvioGrados;
        float altura;
        bool agachado;
        bool esperado;
    };
    const Caso casos[] = {
        {0, 0.0f, false, true},    {22, 0.0f, false, true},   {-22, 0.0f, false, true}, {24, 0.0f, false, false},
        {-24, 0.0f, false, false}, {180, 0.0f, false, false}, {0, 9.0f, false, true},   {0, 11.0f, false, false},
        {0, -11.0f, false, false}, {0, 0.0f, true, false},
    };
    const Vector3D g = guardia->GetPosicion();
    for (const Caso& c : casos) {
        guardia->SetPosicion({g.x, g.y, g.z + c.altura}, guardia->GetPoligono(), guardia->GetAngulo());
        GiraGuardia(static_cast<uint32_t>(c.desvioGrados * GRADO));
        comando->SetEstadoFisico(c.agachado ? FST_AGACHADO : FST_ANDANDO);
        EXPECT_EQ(accion->IsAcuchillablePorDetras(), c.esperado) << c.desvioGrados << " " << c.altura;
    }
    comando->SetEstadoFisico(FST_ANDANDO);
    guardia->SetPosicion(g, guardia->GetPoligono(), guardia->GetAngulo());
}

TEST_F(AUAcuchillarDemo, DeEspaldasMuereDeUnaPunaladaEnElCuello)
{
    GiraGuardia(0);
    andante->Ordena(OrdenAcuchilla(guardia));
    ASSERT_TRUE(accion->IsActiva());
    int32_t ticks = 0;
    bool cuello = false;
    while (accion->IsActiva() && ticks < 300) {
        andante->Tick();
        cuello = cuello || accion->GetEstado() == AUAcuchillar::ACUCHILLAR_CUELLO;
        ++ticks;
    }
    EXPECT_TRUE(cuello);
    EXPECT_EQ(victima->impactos, std::vector<int32_t>{3});
    EXPECT_FALSE(accion->IsActiva());
    // Let go at the end.
    EXPECT_EQ(victima->eventos.back(), AUAcuchillar::EVENTO_LIBERADA);
}

TEST_F(AUAcuchillarDemo, DeFrenteSeLeApunalaDeCostado)
{
    GiraGuardia(static_cast<uint32_t>(180 * int64_t(GRADO)));
    andante->Ordena(OrdenAcuchilla(guardia));
    ASSERT_TRUE(accion->IsActiva());
    int32_t animacion = -1;
    for (int32_t t = 0; t < 300 && accion->IsActiva(); ++t) {
        andante->Tick();
        if (accion->GetAnimacion() >= 0) animacion = accion->GetAnimacion();
    }
    EXPECT_EQ(animacion, GetIndiceAnimacion("CUCHILLO_COSTADO"));
    EXPECT_EQ(victima->impactos, std::vector<int32_t>{2});
}

TEST_F(AUAcuchillarDemo, AgachadoSeAcercaDeLadoYApunalaEnTierra)
{
    GiraGuardia(0);
    comando->SetEstadoFisico(FST_AGACHADO);
    if (EstadoLogico* l = comando->GetEstadoLogico()) l->SetEstado(EL_AGACHADO, nullptr);
    andante->Ordena(OrdenAcuchilla(guardia));
    ASSERT_TRUE(accion->IsActiva());
    int32_t animacion = -1;
    bool espalda = false;
    for (int32_t t = 0; t < 300 && accion->IsActiva(); ++t) {
        andante->Tick();
        espalda = espalda || accion->GetEstado() == AUAcuchillar::ACUCHILLAR_A_ESPALDA;
        if (accion->GetAnimacion() >= 0) animacion = accion->GetAnimacion();
    }
    EXPECT_FALSE(espalda);
    EXPECT_EQ(animacion, GetIndiceAnimacion("CUCHILLO_EN_TIERRA"));
    EXPECT_EQ(victima->impactos, std::vector<int32_t>{2});
}

TEST_F(AUAcuchillarDemo, SoltarElCuchilloDuranteLaAproximacionAcabaLaAccion)
{
    GiraGuardia(static_cast<uint32_t>(180 * int64_t(GRADO)));
    andante->Ordena(OrdenAcuchilla(guardia));
    ASSERT_EQ(accion->GetEstado(), AUAcuchillar::ACUCHILLAR_APROXIMANDO);
    comando->QuitaObjeto(&cuchillo);
    andante->Tick();
    EXPECT_FALSE(accion->IsActiva());
    EXPECT_TRUE(victima->impactos.empty());
    EXPECT_EQ(victima->eventos.back(), AUAcuchillar::EVENTO_LIBERADA);
}

}  // namespace
