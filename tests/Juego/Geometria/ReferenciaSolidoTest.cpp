// A solid reference reads a bicho straight from the bicho, and a scenery solid through the face
// its makers fill; a polygon's occupant at a point is the first solid of its scene whose placed
// volume holds the point.
#include <gtest/gtest.h>

#include <memory>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/VolumenColision.h"
#include "base/AngulosBinarios.h"

namespace {

// Scenery solids answered from a table: the handles are the addresses of two records.
class SolidosEscenarioPrueba : public CaraSolidoEscenario {
public:
    struct Fila {
        Vector3D posicion, segundo;
        int32_t angulo = 0;
        VolumenColision* volumen = nullptr;
        PoligonoMapa *primero = nullptr, *segundoPoligono = nullptr;
    };
    Fila filas[2];
    // Scenery solids are opaque to the reference: any two distinct addresses serve as handles.
    char bytes[2] = {};
    SolidoEscenario* Solido(int32_t i) { return reinterpret_cast<SolidoEscenario*>(&bytes[i]); }
    const Fila& De(const SolidoEscenario* t) const
    {
        return filas[reinterpret_cast<const char*>(t) == &bytes[1] ? 1 : 0];
    }

    Vector3D GetPosicion(const SolidoEscenario* t) override { return De(t).posicion; }
    Vector3D GetSegundoPunto(const SolidoEscenario* t) override { return De(t).segundo; }
    int32_t GetAngulo(const SolidoEscenario* t) override { return De(t).angulo; }
    VolumenColision* GetVolumen(const SolidoEscenario* t) override { return De(t).volumen; }
    PoligonoMapa* GetPrimerPoligono(const SolidoEscenario* t) override { return De(t).primero; }
    PoligonoMapa* GetSegundoPoligono(const SolidoEscenario* t) override { return De(t).segundoPoligono; }
};

class ReferenciaSolidoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 100, 100, 0);
        prueba::Caja(malla, 100, 0, 200, 100, 0);
        lista = prueba::CargaEscena(malla.Termina("DOS", {"Z"}));
        ASSERT_TRUE(lista);
        p0 = &prueba::Poligono(*lista->GetGeometria(0), 0);
        p1 = &prueba::Poligono(*lista->GetGeometria(0), 1);
        // A crate 40 by 10 at (50, 50), turned a quarter: 10 along x, 40 along y.
        const Punto2D esquinas[] = {{-20, -5}, {-20, 5}, {20, 5}, {20, -5}};
        ASSERT_EQ(caja.SetPoligono(30, 4, esquinas), 0);
        bicho.PonPosicion({50, 50, 0});
        bicho.SetAngulo(ANGULO_90);
        bicho.SetVolumenColision(&caja);
        bicho.SetPoligono(p0);
        bicho.SetEscenario(GetEscenarioDePoligono(p0));
        anterior = g_ServiciosSolidos;
    }
    void TearDown() override
    {
        g_ServiciosSolidos = anterior;
        bicho.SueltaVolumenColision();
    }

    std::unique_ptr<ListaGeometriasEscenario> lista;
    PoligonoMapa *p0 = nullptr, *p1 = nullptr;
    Poligono caja;
    Bicho bicho;
    ServiciosSolidos anterior;
};

TEST_F(ReferenciaSolidoTest, ABichoIsReadFromTheBichoItself)
{
    ReferenciaSolido r;
    r.SetBicho(&bicho);
    EXPECT_EQ(r.GetPosicion(), (Vector3D{50, 50, 0}));
    EXPECT_EQ(r.GetPosicionAlternativa(), (Vector3D{50, 50, 0}));
    EXPECT_EQ(r.GetAngulo(), int32_t(ANGULO_90));
    EXPECT_EQ(r.GetVolumen(), &caja);
    EXPECT_EQ(r.GetPoligono(), p0);
    EXPECT_EQ(r.GetPoligonoB(), p0);
    EXPECT_EQ(r.GetEscenario(), bicho.GetEscenario());
    // It follows the bicho as it moves.
    bicho.PonPosicion({150, 50, 0});
    bicho.SetPoligono(p1);
    EXPECT_EQ(r.GetPosicion(), (Vector3D{150, 50, 0}));
    EXPECT_EQ(r.GetPoligono(), p1);
}

TEST_F(ReferenciaSolidoTest, AnOccupantHoldsThePointsOfItsTurnedVolume)
{
    p0->flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
    ASSERT_GE(p0->ocupantes.Anade(1), 0);
    p0->ocupantes[0] = std::make_unique<ReferenciaSolido>();
    p0->ocupantes[0]->SetBicho(&bicho);
    struct Caso {
        Vector3D punto;
        bool dentro;
        const char* que;
    };
    const Caso casos[] = {
        {{50, 50, 0}, true, "the centre"},
        {{52, 65, 0}, true, "along y, where the turned crate is long"},
        {{65, 52, 0}, false, "along x, where the turned crate is narrow"},
    };
    for (const Caso& c : casos) EXPECT_EQ(p0->BuscaOcupanteEnPunto(c.punto) != nullptr, c.dentro) << c.que;
    // A solid of another scene does not count on this polygon.
    bicho.SetEscenario(bicho.GetEscenario() + 1);
    EXPECT_EQ(p0->BuscaOcupanteEnPunto({50, 50, 0}), nullptr);
    bicho.SetEscenario(bicho.GetEscenario() - 1);
    // Without the occupant flag the list is not looked at.
    p0->flags &= ~POLIGONO_HAY_BICHOS_ESQUIVAR;
    EXPECT_EQ(p0->BuscaOcupanteEnPunto({50, 50, 0}), nullptr);
}

TEST_F(ReferenciaSolidoTest, ASceneryObjectIsReadThroughItsMakersFace)
{
    SolidosEscenarioPrueba solidos;
    solidos.filas[0] = {{10, 20, 0}, {30, 40, 0}, 1234, &caja, p0, p1};
    solidos.filas[1] = {{110, 20, 0}, {130, 40, 0}, 99, nullptr, nullptr, p1};
    ReferenciaSolido a, b;
    a.SetObjeto(solidos.Solido(0));
    b.SetObjeto(solidos.Solido(1));

    // With nothing that makes scenery solids, a reference to one answers as for no solid.
    g_ServiciosSolidos.solidosEscenario = nullptr;
    EXPECT_TRUE(a.IsValida());
    EXPECT_EQ(a.GetPosicion(), Vector3D{});
    EXPECT_EQ(a.GetAngulo(), 0);
    EXPECT_EQ(a.GetVolumen(), nullptr);
    EXPECT_EQ(a.GetPoligono(), nullptr);
    EXPECT_EQ(a.GetEscenario(), -1);

    g_ServiciosSolidos.solidosEscenario = &solidos;
    EXPECT_EQ(a.GetPosicion(), (Vector3D{10, 20, 0}));
    EXPECT_EQ(a.GetPosicionAlternativa(), (Vector3D{10, 20, 0})) << "it has a first polygon";
    EXPECT_EQ(a.GetAngulo(), 1234);
    EXPECT_EQ(a.GetVolumen(), &caja);
    EXPECT_EQ(a.GetPoligono(), p0);
    EXPECT_EQ(a.GetPoligonoB(), p0);
    // Without a first polygon: the second polygon, and the second point as the other position.
    EXPECT_EQ(b.GetPosicionAlternativa(), (Vector3D{130, 40, 0}));
    EXPECT_EQ(b.GetPoligono(), p1);
    EXPECT_EQ(b.GetPoligonoB(), nullptr);
    EXPECT_EQ(b.GetEscenario(), GetEscenarioDePoligono(p1));
    // Setting one half clears the other; a copy takes whichever is set.
    ReferenciaSolido c;
    c.Copia(a);
    EXPECT_TRUE(c.IsTramoPared());
    c.SetBicho(&bicho);
    EXPECT_FALSE(c.IsTramoPared());
    EXPECT_EQ(c.GetPosicion(), bicho.GetPosicion());
}

}  // namespace
