// The running world's side of what the entities ask through their own headers: with no world
// every call answers its refusal and touches nothing; with one, each reaches the world that is
// `g_Mundo` and no other.
#include <gtest/gtest.h>

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Armas/ExplosionesMundoEnCurso.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/CaraLuces.h"
#include "Juego/Intendencia/MundoIntendencia.h"
#include "Juego/Mundo/MundoPrueba.h"

namespace {

// Makes the test's world the running one for as long as it lives.
class AccesosMundoEntidades : public PruebaMundo {
protected:
    AccesosMundoEntidades() : antes(g_Mundo) { g_Mundo = &mundo; }
    ~AccesosMundoEntidades() override { g_Mundo = antes; }
    Mundo* antes;
};

TEST(AccesosMundoSinMundo, CadaLlamadaRehusaSinTocarNada)
{
    Mundo* antes = g_Mundo;
    g_Mundo = nullptr;
    BichoFalso b;
    DummyFalso d;
    Bicho* bicho = B(&b);
    EXPECT_FALSE(HayMundoEnCurso());
    EXPECT_FALSE(AnadeBichoMundoEnCurso(bicho));
    EXPECT_FALSE(BorraBichoMundo(bicho));
    EXPECT_FALSE(AnadeBichoListasMundoEnCurso(bicho, LISTA_SELE));
    EXPECT_FALSE(QuitaBichoListasMundo(bicho, LISTA_SELE));
    EXPECT_FALSE(AnadeBichoParpadeoMundo(bicho));
    EXPECT_FALSE(RegistraDummyMundo(D(&d)));
    EXPECT_FALSE(AnadeAliadoMundo(bicho));
    EXPECT_FALSE(QuitaEnemigoMundo(bicho));
    AnadeAnimadoMundo(bicho);
    AnadeAliadoSiFaltaMundo(bicho);
    QuitaAnimadoDiferidoMundo(bicho);
    AnadeDummyActivoMundo(D(&d));
    QuitaDummyActivoMundo(D(&d));
    EXPECT_EQ(GetBichosMundoEnCurso(), nullptr);
    EXPECT_EQ(GetListaChocMundoEnCurso(), nullptr);
    EXPECT_EQ(BuscaBichoMundoEnCurso("NADIE"), nullptr);
    EXPECT_EQ(GetGeometriaEscenarioMundoEnCurso(0), nullptr);
    EXPECT_EQ(GetGeometriaEscenarioPorNombreMundo("EXTERIOR"), nullptr);
    EXPECT_EQ(GetEscenarioDePoligonoMundoEnCurso(nullptr), -1);
    EXPECT_EQ(GetNumEscenariosGeometriaMundoEnCurso(), 0);
    EXPECT_EQ(GetEscenariosMundoEnCurso(), nullptr);
    EXPECT_EQ(GetGeometriasMundoEnCurso(), nullptr);
    EXPECT_EQ(GetBichosPorEscenarioMundo(), nullptr);
    EXPECT_EQ(GetNumEscenariosMundo(), 0);
    Iluminacion luz;
    EXPECT_FALSE(GetIluminacionMundo(Vector3D{}, 0, luz));
    EXPECT_FALSE(IsModoNocturnoMundo());
    PonTipoBichoMarcadoMundo(3);
    EXPECT_FALSE(IsTipoBichoMarcadoMundo(3));
    EXPECT_EQ(GetMarcaVisitaMundo(), 0u);
    EXPECT_EQ(AvanzaMarcaVisitaMundo(), 0u);
    EXPECT_FALSE(LeeBichosMundo(nullptr, bicho));
    EXPECT_EQ(CreaExplosionMundo(Vector3D{}, nullptr, 0, bicho), nullptr);
    CreaEfectosExplosionMundo(Vector3D{}, nullptr, 0);
    EXPECT_EQ(TomaClaveEfectoMundo(), 0);
    EXPECT_EQ(GetCaraCambiosSectoresMundo(), nullptr);
    EXPECT_EQ(GetTipoRuido(nullptr), 0);
    EXPECT_EQ(b.bitsListas, 0);
    EXPECT_EQ(b.marcas, 0);
    g_Mundo = antes;
}

TEST_F(AccesosMundoEntidades, LasListasSonLasDelMundoEnCurso)
{
    BichoFalso* b = NuevoBicho();
    ASSERT_TRUE(AnadeBichoMundoEnCurso(B(b)));
    EXPECT_TRUE(AnadeBichoListasMundoEnCurso(B(b), LISTA_SELE | LISTA_VISI));
    AnadeAnimadoMundo(B(b));
    AnadeAliadoSiFaltaMundo(B(b));
    mundo.AplicaOperacionesListas();
    EXPECT_EQ(GetBichosMundoEnCurso(), &mundo.Listas().GetBichos());
    EXPECT_EQ(GetListaChocMundoEnCurso(), &mundo.Listas().GetListaChoc());
    EXPECT_TRUE(EnLista(mundo.Listas().GetBichos(), b));
    EXPECT_TRUE(EnLista(mundo.Listas().GetListaSele(), b));
    EXPECT_TRUE(EnLista(mundo.Listas().GetListaVisi(), b));
    EXPECT_TRUE(EnLista(mundo.Listas().GetListaAnimados(), b));
    EXPECT_TRUE(EnLista(mundo.Listas().GetListaAliados(), b));

    EXPECT_TRUE(QuitaBichoListasMundo(B(b), LISTA_VISI));
    QuitaAnimadoDiferidoMundo(B(b));
    QuitaAliadoDiferidoMundo(B(b));
    EXPECT_TRUE(EnLista(mundo.Listas().GetListaAnimados(), b)) << "the removal waits for the end of the tick";
    mundo.AplicaOperacionesListas();
    EXPECT_FALSE(EnLista(mundo.Listas().GetListaVisi(), b));
    EXPECT_FALSE(EnLista(mundo.Listas().GetListaAnimados(), b));
    EXPECT_FALSE(EnLista(mundo.Listas().GetListaAliados(), b));
    EXPECT_TRUE(EnLista(mundo.Listas().GetListaSele(), b));
}

TEST_F(AccesosMundoEntidades, UnDummyActivoSaleDeTodosSusNodos)
{
    DummyFalso* d = NuevoDummy(nullptr);
    AnadeDummyActivoMundo(D(d));
    AnadeDummyActivoMundo(D(d));
    EXPECT_EQ(mundo.Listas().GetDummiesActivos().GetCuenta(), 2);
    QuitaDummyActivoMundo(D(d));
    EXPECT_EQ(mundo.Listas().GetDummiesActivos().GetCuenta(), 0);
}

TEST_F(AccesosMundoEntidades, MarcasYClavesDelMundoEnCurso)
{
    EXPECT_TRUE(HayMundoEnCurso());
    const uint32_t marca = AvanzaMarcaVisitaMundo();
    EXPECT_EQ(GetMarcaVisitaMundo(), marca);
    EXPECT_FALSE(IsTipoBichoMarcadoMundo(7));
    PonTipoBichoMarcadoMundo(7);
    EXPECT_TRUE(IsTipoBichoMarcadoMundo(7));
    PonTipoBichoMarcadoMundo(-1);
    PonTipoBichoMarcadoMundo(100000);
    EXPECT_FALSE(IsTipoBichoMarcadoMundo(-1));
    const int32_t clave = TomaClaveEfectoMundo();
    EXPECT_EQ(TomaClaveEfectoMundo(), clave + 1) << "each effect object takes the next key";
}

}  // namespace
