// The characters hidden in a hiding place: hiding and bringing out with their world lists, the
// exit point toward a click, and the share of an impact.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../Geometria/EscenaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Bichos/EscenasPrueba.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/ListaEscondidos.h"
#include "Juego/Bichos/InterfazEntidadesMundo.h"

using namespace prueba_escenas;

namespace {

// A hidden character that notes the impacts it receives: their template and damage.
class ComporImpactos : public Compor {
public:
    std::vector<int32_t> codigos;
    std::vector<int32_t> danos;
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo != EVENTO_IMPACTO_ESCONDIDO) return;
        const DescImpacto* d = static_cast<ImpactoBicho*>(parametro)->descriptor;
        codigos.push_back(d->codigo);
        danos.push_back(d->dano);
    }
};

struct Escondido {
    Bicho bicho;
    ComporImpactos compor;
    Escondido() { bicho.PonCompor(&compor); }
    ~Escondido() { bicho.SueltaCompor(); }
    Escondido(const Escondido&) = delete;
    Escondido& operator=(const Escondido&) = delete;
};

class ListaEscondidosTest : public Escenas {
protected:
    ListaEscondidosTest()
    {
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        lista.Inicializa(&escondite);
    }
    ~ListaEscondidosTest() override
    {
        lista.Libera();
        mundo.SetEntidades(nullptr);
    }
    // A character of the world with these list bits.
    void EnMundo(Bicho& b, uint16_t listas)
    {
        b.SetMarcasMundo(MARCA_EN_MUNDO);
        b.SetBitsListas(listas);
    }
    void Impacto(int32_t clase, int32_t dano)
    {
        DescImpacto d;
        d.Inicializa(1);
        d.clase = clase;
        d.dano = dano;
        ImpactoBicho i;
        i.descriptor = &d;
        lista.RepartirImpacto(i);
    }

    Bicho escondite;
    ListaEscondidos lista;
};

TEST_F(ListaEscondidosTest, HidingAndBringingOutKeepTheLists)
{
    Bicho b;
    const uint16_t listas = 1 | 4 | 8 | 64;
    EnMundo(b, listas);
    ASSERT_EQ(lista.Esconde(&b), 0);
    EXPECT_EQ(b.GetBitsListas(), 64);  // only the execution list stays
    EXPECT_EQ(b.GetVisible(), 0);
    EXPECT_EQ(b.GetEscondite(), &escondite);
    EXPECT_EQ(lista.Esconde(&b), 1);  // twice is refused
    EXPECT_EQ(lista.GetLista().GetCuenta(), 1);
    ASSERT_NE(lista.BuscaEntrada(&b), nullptr);
    EXPECT_EQ(lista.BuscaEntrada(&b)->listas, listas);

    ASSERT_EQ(lista.Saca(&b, {5, 6, 7, &suelo[1]}, 1234), 0);
    EXPECT_EQ(b.GetBitsListas(), listas);
    EXPECT_EQ(b.GetVisible(), 1);
    EXPECT_EQ(b.GetEscondite(), nullptr);
    EXPECT_EQ(b.GetAngulo(), 1234u);
    EXPECT_EQ(b.GetPosicion().z, 7.0f);
    EXPECT_EQ(b.GetPoligono(), &suelo[1]);
    EXPECT_EQ(b.GetEscenario(), 1);
    EXPECT_TRUE(b.IsEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO));
    EXPECT_EQ(lista.BuscaEntrada(&b), nullptr);
    // Bringing out one that is not hidden changes nothing.
    EXPECT_EQ(lista.SacaForzado(&b, {0, 0, 0, &suelo[0]}, 0), 1);
    EXPECT_EQ(b.GetEscenario(), 1);
}

// While the list is walked nothing can hide, and the character is left as it was.
TEST_F(ListaEscondidosTest, ARefusedHidingChangesNothing)
{
    Bicho b;
    EnMundo(b, 1 | 64);
    CIteradorLista<EntradaEscondido*> it;
    it.Inicia(&lista.GetLista(), true);
    EXPECT_EQ(lista.Esconde(&b), 1);
    it.Termina();
    EXPECT_EQ(b.GetBitsListas(), 1 | 64);
    EXPECT_EQ(b.GetVisible(), 1);
    EXPECT_EQ(b.GetEscondite(), nullptr);
}

TEST_F(ListaEscondidosTest, AnImpactIsSharedAmongTheLiving)
{
    struct Caso {
        int32_t clase;
        int32_t dano;
        int32_t parte;
    };
    // Three living hidden characters and a dead one, who neither receives nor counts.
    for (const Caso& c : {Caso{1, 0, 33}, Caso{0, 90, 30}, Caso{2, 0, 66}, Caso{3, 5, 66}, Caso{7, 50, 0}}) {
        SCOPED_TRACE(c.clase);
        std::vector<std::unique_ptr<Escondido>> gente;
        for (int32_t i = 0; i < 4; ++i) {
            gente.push_back(std::make_unique<Escondido>());
            ASSERT_EQ(lista.Esconde(&gente.back()->bicho), 0);
        }
        gente[3]->bicho.PonEstado(PALABRA_ENTIDAD, 0x1);
        Impacto(c.clase, c.dano);
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(gente[static_cast<size_t>(i)]->compor.codigos, std::vector<int32_t>{PLANTILLA_IMPACTO_ESCONDIDO});
            EXPECT_EQ(gente[static_cast<size_t>(i)]->compor.danos, std::vector<int32_t>{c.parte});
        }
        EXPECT_TRUE(gente[3]->compor.codigos.empty());
        lista.Vacia();
    }
    // Nobody hidden: nothing to share.
    Impacto(1, 0);
}

// The exit point toward a click: across the first edge of the hiding place's floor crossed by
// the ray from its centre, onto the polygon beyond when it accepts the character.
class PuntoSalidaTest : public ListaEscondidosTest, public ServiciosEscondites, public ServiciosConsultasBicho {
protected:
    PuntoSalidaTest()
    {
        PonServiciosEscondites(this);
        PonServiciosConsultasBicho(this);
    }
    ~PuntoSalidaTest() override
    {
        PonServiciosEscondites(nullptr);
        PonServiciosConsultasBicho(nullptr);
    }
    bool PantallaAMundo(const float pantalla[2], Vector3D& mundoPunto) override
    {
        mundoPunto = {pantalla[0], pantalla[1], 0};
        return true;
    }
    int32_t GetEscenaVisor() override { return escenaVisor; }
    int32_t escenaVisor = 0;
};

TEST_F(PuntoSalidaTest, NoExitWithoutAFloorOrOutsideTheViewedScene)
{
    Bicho b;
    PosMundo salida;
    uint32_t angulo = 0;
    const float clic[2] = {100, 0};
    EXPECT_FALSE(ListaEscondidos::CalculaPuntoSalida(salida, angulo, &escondite, &b, clic));
    escondite.SetPoligono(&suelo[0]);
    escondite.SetEscenario(1);
    EXPECT_FALSE(ListaEscondidos::CalculaPuntoSalida(salida, angulo, &escondite, &b, clic));
    // An outline-less floor has no edge to cross.
    escondite.SetEscenario(0);
    EXPECT_FALSE(ListaEscondidos::CalculaPuntoSalida(salida, angulo, &escondite, &b, clic));
}

// A hiding place's floor from 0 to 40 on both axes: walkable floor to the east, a floor nobody
// walks on to the north, the edge of the map to the west and south.
TEST_F(PuntoSalidaTest, TheFirstEdgeCrossedTowardTheClick)
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 40, 40, 0.0f);
    prueba::Caja(malla, 40, 0, 200, 40, 0.0f);
    prueba::Caja(malla, 0, 40, 40, 80, 0.0f, 0);
    auto escena = prueba::CargaEscena(malla.Termina("ESCONDITE", {"Z"}));
    ASSERT_TRUE(escena);
    GeometriaEscenario& g = *escena->GetGeometria(0);
    escondite.SetPoligono(&prueba::Poligono(g, 0));
    escondite.SetEscenario(0);
    Bicho b;
    PosMundo salida;
    uint32_t angulo = 99;
    const float este[2] = {100, 20};
    ASSERT_TRUE(ListaEscondidos::CalculaPuntoSalida(salida, angulo, &escondite, &b, este));
    EXPECT_EQ(salida.poligono, &prueba::Poligono(g, 1));
    EXPECT_NEAR(salida.x, 40.0f, 0.2f);
    EXPECT_NEAR(salida.y, 20.0f, 0.01f);
    EXPECT_EQ(salida.z, 0.0f);
    EXPECT_EQ(angulo, 0u);
    const float norte[2] = {20, 100};
    const float oeste[2] = {-50, 20};
    const float sur[2] = {20, -100};
    for (const float* clic : {norte, oeste, sur}) {
        EXPECT_FALSE(ListaEscondidos::CalculaPuntoSalida(salida, angulo, &escondite, &b, clic)) << clic[0];
    }
    escondite.SetPoligono(nullptr);
}

}  // namespace
