// Character lists: reading, binding on the first tick, the German soldiers, live counts and death
// notices, the questions about members, and the saved form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IntendenciaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Intendencia/ListasBichos.h"
#include "Juego/Mundo/Mundo.h"
#include "data/FicheroDatos.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

using namespace prueba_intendencia;

constexpr uint32_t ENTIDAD_MUERTO = 0x1;
constexpr uint32_t ENTIDAD_CAIDO = 0x800000;
constexpr uint32_t CRIATURA_AMORDAZADO = 0x8000000;

// A world of characters made by name, side and behaviour kind.
class ListasDelMundo : public ::testing::Test {
protected:
    void SetUp() override
    {
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        anterior = g_Mundo;
        InstalacionJuego::PublicaMundo(&mundo);
    }
    void TearDown() override
    {
        mundo.Libera();
        InstalacionJuego::PublicaMundo(anterior);
    }
    Bicho* Nuevo(const char* nombre, const char* bando, int32_t tipo)
    {
        auto* b = new Bicho;
        EXPECT_EQ(b->Crea(nombre, bando, "", nullptr), 0);
        b->SetTipoCompor(tipo, nullptr);
        EXPECT_TRUE(mundo.AnadeBicho(b));
        mundo.AplicaOperacionesListas();
        return b;
    }
    ListasBichos Lee(const char* texto)
    {
        FicheroDatosTexto f;
        EXPECT_EQ(f.LeeTexto(texto, nullptr), 0) << texto;
        ListasBichos l;
        EXPECT_EQ(l.Lee(f.GetRaiz()), 0);
        return l;
    }
    Mundo mundo;
    Mundo* anterior = nullptr;
};

TEST_F(ListasDelMundo, AListOfAllGermansReadBeforeTheCharactersIsFilledAtTheFirstTick)
{
    ListasBichos listas = Lee("( [ .NOMBRE alemanes .ESPECIAL todos_los_alemanes ] )");
    ListaBichos* l = listas.GetLista(0);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->GetNumMiembros(), 0);
    EXPECT_EQ(l->pendientesAlemanes, 1);
    // The characters come with the world, after the mission logic was read.
    Nuevo("Guardia", "ALEMAN", 30);
    Nuevo("Patrulla", "ALEMAN", 8);
    Nuevo("Perro", "ALEMAN", 124);
    Nuevo("Comando", "ALIADO", 30);
    Bicho* pasado = Nuevo("Pasado", "ALEMAN", 30);
    pasado->SetBando(BANDO_ALIADO);  // its current side counts, not its starting one
    listas.Vincula();
    EXPECT_EQ(l->pendientesAlemanes, 0);
    ASSERT_EQ(l->GetNumMiembros(), 2);
    EXPECT_STREQ(l->GetMiembro(0).nombre, "Guardia");
    EXPECT_STREQ(l->GetMiembro(1).nombre, "Patrulla");
    EXPECT_EQ(l->cuentaVivos, 2);
    EXPECT_EQ(l->CuentaVivos(false), 2);
    // After binding the wish appends at once.
    l->AnadeTodosLosAlemanes();
    EXPECT_EQ(l->GetNumMiembros(), 4);
}

TEST_F(ListasDelMundo, KeysOfAListAsATable)
{
    const struct {
        const char* caso;
        const char* lista;
        const char* nombre;  // null: the list has no name
        int32_t miembros;
    } casos[] = {
        {"names", "[ .NOMBRE a .BICHOS ( Uno Dos ) ]", "a", 2},
        {"names win over ESPECIAL", "[ .NOMBRE b .BICHOS ( Uno ) .ESPECIAL TODOS_LOS_ALEMANES ]", "b", 1},
        {"ESPECIAL in lower case", "[ .NOMBRE c .ESPECIAL todos_los_alemanes ]", "c", 0},
        {"another ESPECIAL", "[ .NOMBRE d .ESPECIAL TODOS ]", nullptr, 0},
        {"neither key", "[ .NOMBRE e ]", nullptr, 0},
        {"no name", "[ .BICHOS ( Uno ) ]", nullptr, 1},
    };
    for (const auto& c : casos) {
        ListasBichos listas = Lee((std::string("( ") + c.lista + " )").c_str());
        ListaBichos* l = listas.GetLista(0);
        if (!c.nombre) {
            EXPECT_EQ(l, nullptr) << c.caso;
            continue;
        }
        ASSERT_NE(l, nullptr) << c.caso;
        EXPECT_STREQ(l->GetNombreLista(), c.nombre) << c.caso;
        EXPECT_EQ(l->GetNumMiembros(), c.miembros) << c.caso;
    }
    ListasBichos dos = Lee("( [ .NOMBRE x .BICHOS ( A ) ] [ .NOMBRE x .BICHOS ( B ) ] [ .NOMBRE X ] )");
    EXPECT_EQ(dos.GetIndiceLista("x"), 0);
    EXPECT_EQ(dos.GetIndiceLista("X"), -1);  // a list without members has lost its name
    EXPECT_EQ(dos.GetLista(5), nullptr);
}

TEST_F(ListasDelMundo, ADeathLowersTheLiveCountOnceAndMembersNeverFoundStayUnbound)
{
    Bicho* uno = Nuevo("Uno", "ALEMAN", 30);
    Nuevo("Dos", "ALEMAN", 30);
    ListasBichos listas = Lee("( [ .NOMBRE l .BICHOS ( Uno Dos Tres ) ] [ .NOMBRE doble .BICHOS ( Uno Uno ) ] )");
    listas.Vincula();
    ListaBichos* l = listas.GetLista(0);
    ListaBichos* doble = listas.GetLista(1);
    EXPECT_EQ(l->cuentaVivos, 3);
    EXPECT_EQ(l->GetMiembro(2).bicho.Get(), nullptr);
    EXPECT_EQ(l->CuentaVivos(false), 2);
    uno->PonEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTO);
    listas.NotificaMuerte(uno);
    EXPECT_EQ(l->cuentaVivos, 2);
    EXPECT_EQ(doble->cuentaVivos, 0);  // one drop for each record holding the character
    // A second notice for the same member lowers nothing.
    listas.NotificaMuerte(uno);
    EXPECT_EQ(l->cuentaVivos, 2);
    EXPECT_EQ(doble->cuentaVivos, 0);
    EXPECT_EQ(l->CuentaVivos(false), 1);
    listas.NotificaMuerte(nullptr);
    EXPECT_EQ(l->cuentaVivos, 2);
}

TEST_F(ListasDelMundo, FallenMembersCountAsLivingUnlessAskedNot)
{
    Bicho* caido = Nuevo("Caido", "ALEMAN", 30);
    Bicho* atado = Nuevo("Atado", "ALEMAN", 30);
    Nuevo("Sano", "ALEMAN", 30);
    ListasBichos listas = Lee("( [ .NOMBRE l .BICHOS ( Caido Atado Sano ) ] )");
    listas.Vincula();
    caido->PonEstado(PALABRA_ENTIDAD, ENTIDAD_CAIDO);
    atado->PonEstado(PALABRA_CRIATURA, CRIATURA_AMORDAZADO);
    EXPECT_EQ(listas.GetLista(0)->CuentaVivos(false), 3);
    EXPECT_EQ(listas.GetLista(0)->CuentaVivos(true), 1);
}

TEST_F(ListasDelMundo, ContainersCarriersAndItems)
{
    Bicho* camion = Nuevo("Camion", "NEUTRAL", 23);
    Bicho* caja = Nuevo("Caja", "NEUTRAL", 43);
    Bicho* uno = Nuevo("Uno", "ALIADO", 0);
    Bicho* dos = Nuevo("Dos", "ALIADO", 0);
    ListasBichos listas = Lee("( [ .NOMBRE gente .BICHOS ( Uno Dos ) ] [ .NOMBRE sitios .BICHOS ( Camion Caja ) ] "
                              "[ .NOMBRE nadie .BICHOS ( Fantasma ) ] )");
    listas.Vincula();
    const ListaBichos& gente = *listas.GetLista(0);
    const ListaBichos& sitios = *listas.GetLista(1);
    const ListaBichos& nadie = *listas.GetLista(2);
    EXPECT_TRUE(gente.Contiene(uno));
    EXPECT_FALSE(gente.Contiene(camion));
    EXPECT_FALSE(sitios.ContieneContenedorDe(uno));  // no container at all
    uno->PonVehiculo(camion);
    EXPECT_TRUE(sitios.ContieneContenedorDe(uno));
    EXPECT_TRUE(sitios.EstanEnContenedores(gente, false));
    EXPECT_FALSE(sitios.EstanEnContenedores(gente, true));
    dos->SetEscondite(caja);
    EXPECT_TRUE(sitios.EstanEnContenedores(gente, true));
    EXPECT_TRUE(gente.EstanEn(camion, false));
    EXPECT_FALSE(gente.EstanEn(camion, true));
    // An empty list, or one whose members were never found.
    EXPECT_TRUE(nadie.EstanEn(camion, false) == false && nadie.EstanEn(camion, true) == false);
    ListaBichos vacia;
    EXPECT_TRUE(vacia.EstanEn(camion, true));
    EXPECT_FALSE(vacia.EstanEn(camion, false));
    EXPECT_TRUE(sitios.EstanEnContenedores(vacia, true));
    EXPECT_TRUE(vacia.TienenObjetoDeTipo(16, true));
    EXPECT_FALSE(vacia.TienenObjetoDeTipo(16, false));
    uno->PonVehiculo(nullptr);
    dos->SetEscondite(nullptr);
}

TEST_F(ListasDelMundo, ASavedListComesBackUnboundAndBindsAgain)
{
    Bicho* uno = Nuevo("Uno", "ALEMAN", 30);
    ListasBichos listas =
        Lee("( [ .NOMBRE l .BICHOS ( Uno Otro ) ] [ .NOMBRE alemanes .ESPECIAL TODOS_LOS_ALEMANES ] )");
    listas.Vincula();
    listas.NotificaMuerte(uno);
    const std::vector<uint8_t> bytes = Graba(listas);
    ListasBichos copia;
    ASSERT_EQ(Carga(copia, bytes, bytes.size()), 0);
    EXPECT_EQ(Graba(copia), bytes);
    ListaBichos* l = copia.GetLista(0);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->cuentaVivos, 1);
    EXPECT_EQ(l->GetMiembro(0).bicho.Get(), nullptr);
    copia.Revincula();
    EXPECT_EQ(l->GetMiembro(0).bicho.Get(), uno);
    // The death counted before the save is not counted again.
    copia.NotificaMuerte(uno);
    EXPECT_EQ(l->cuentaVivos, 1);
    EXPECT_EQ(copia.GetLista(1)->GetNumMiembros(), 1);
    for (size_t n = 0; n < bytes.size(); ++n) {
        ListasBichos corta;
        EXPECT_EQ(Carga(corta, bytes, n), 1) << n;
    }
    // A member count the bytes cannot hold.
    std::vector<uint8_t> mal = bytes;
    mal[9 + 5 + 3] = 0x7F;
    ListasBichos otra;
    EXPECT_EQ(Carga(otra, mal, mal.size()), 1);
}

}  // namespace
