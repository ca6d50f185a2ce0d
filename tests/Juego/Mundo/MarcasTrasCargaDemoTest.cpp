// A bicho of a loaded world is the world's as it was in the saved one: its world marks, its role
// bits and the lists that hold it are the uninterrupted world's, and the world's list operations
// take it out of its lists and back in (or delete it) as they did before the save.
//
// The marks are not part of a bicho's save: a loaded world gives them back from the lists it
// reads. Without them the world refuses every list change of a loaded bicho: a soldier that hides
// would stay seen, a thrown item never rejoins the seen list, a bicho waiting for deletion at the
// save would never go.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"

namespace {

constexpr int32_t TICKS_ANTES = 40;
// Each test saves under its own name: the parts of the test program run side by side over the
// same demo folder, and one test's save must not be loaded by another.
constexpr const char* kPartida = "OUTPUT\\MARCAS.SAV";
constexpr const char* kPartidaBorrado = "OUTPUT\\MARCASBORRADO.SAV";

// Each bicho of the master set, in its order: name, world marks, role bits, and the lists that
// hold it (each role list by its own bit; then the side lists; then the deletion list).
std::string Estado(Mundo& m)
{
    ListasMundo& l = m.Listas();
    ListaDiferida<Bicho*>* otras[] = {&l.GetListaParpadeo(), &l.GetListaAnimados(), &l.GetListaEnemigos(),
                                      &l.GetListaAliados()};
    std::string texto;
    for (NodoAnillo* n = l.GetBichos().GetElementos().GetPrimero(); n != l.GetBichos().GetElementos().GetCabeza();
         n = n->siguiente) {
        Bicho* b = CLista<Bicho*>::Valor(n);
        uint32_t en = 0;
        for (const uint16_t bit : ListasMundo::ORDEN_ROLES)
            if (l.GetListaRol(bit)->GetElementos().Contiene(b)) en |= bit;
        for (int32_t i = 0; i < 4; ++i)
            if (otras[i]->GetElementos().Contiene(b)) en |= 1u << (9 + i);
        if (l.GetBichosBorrados().Contiene(b)) en |= 1u << 13;
        char linea[96];
        std::snprintf(linea, sizeof linea, " marks %02X bits %04X lists %04X\n", unsigned(b->GetMarcasMundo()),
                      unsigned(b->GetBitsListas()), unsigned(en));
        texto += std::string(b->GetNombre()) + linea;
    }
    return texto;
}

// Every bicho in the seen list leaves it and comes back, one list application each way; what the
// list and the bicho's bits say after each step.
std::string SaleYVuelveAVistos(Mundo& m)
{
    ListaDiferida<Bicho*>& vistos = m.Listas().GetListaVisi();
    std::vector<Bicho*> miembros;
    for (NodoAnillo* n = vistos.GetElementos().GetPrimero(); n != vistos.GetElementos().GetCabeza(); n = n->siguiente)
        miembros.push_back(CLista<Bicho*>::Valor(n));
    std::string texto;
    for (Bicho* b : miembros) {
        const bool fuera = m.QuitaBichoListas(b, LISTA_VISI);
        m.AplicaOperacionesListas();
        const bool salio = !vistos.GetElementos().Contiene(b) && !(b->GetBitsListas() & LISTA_VISI);
        const bool dentro = m.AnadeBichoListas(b, LISTA_VISI);
        m.AplicaOperacionesListas();
        const bool volvio = vistos.GetElementos().Contiene(b) && (b->GetBitsListas() & LISTA_VISI);
        texto += std::string(b->GetNombre()) + (fuera ? " out" : " refused") + (salio ? " left" : " stayed") +
                 (dentro ? " in" : " refused") + (volvio ? " back\n" : " missing\n");
    }
    return texto;
}

class MarcasTrasCarga : public ::testing::Test {
protected:
    bool Carga(escena_demo::EscenaDemo& e)
    {
        const std::string error = e.Carga(BRDL_DIR_DEMO, 2);
        EXPECT_EQ(error, "");
        InicializaRegistrosClases();
        return error.empty();
    }
    void Avanza(escena_demo::EscenaDemo& e, int32_t ticks)
    {
        for (int32_t i = 0; i < ticks; ++i) {
            e.Tick();
            e.Pinta(lienzo.lienzo);
        }
    }

    escena_demo::Lienzo lienzo{640, 480};
};

TEST_F(MarcasTrasCarga, EveryBichoKeepsItsMarksAndListsAndLeavesAndRejoinsThemAsBefore)
{
    std::string estado, visitas;
    {
        escena_demo::EscenaDemo escena;
        ASSERT_TRUE(Carga(escena));
        Avanza(escena, TICKS_ANTES);
        ASSERT_EQ(escena.GetMision().GrabaPartida(kPartida), 0);
        estado = Estado(escena.GetMundo());
        visitas = SaleYVuelveAVistos(escena.GetMundo());
    }
    ASSERT_NE(estado.find("marks 01"), std::string::npos) << estado;
    ASSERT_NE(visitas.find("out left in back"), std::string::npos) << visitas;
    ASSERT_EQ(visitas.find("refused"), std::string::npos) << visitas;

    escena_demo::EscenaDemo otra;
    ASSERT_TRUE(Carga(otra));
    ASSERT_EQ(otra.GetMision().CargaPartida(kPartida), 0);
    EXPECT_EQ(Estado(otra.GetMundo()), estado);
    EXPECT_EQ(SaleYVuelveAVistos(otra.GetMundo()), visitas);
}

// An item on the ground queued for deletion when the game is saved goes at the end of the loaded
// world's next tick, as it goes in the uninterrupted world; the other bichos stay as they were.
TEST_F(MarcasTrasCarga, ABichoWaitingForDeletionAtTheSaveIsDeletedAfterTheLoad)
{
    constexpr const char* kBorrado = "Botella2";
    std::string antes, despues;
    {
        escena_demo::EscenaDemo escena;
        ASSERT_TRUE(Carga(escena));
        Avanza(escena, TICKS_ANTES);
        Bicho* b = escena.GetMundo().BuscaBicho(kBorrado);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(escena.GetMundo().BorraBicho(b));
        ASSERT_EQ(escena.GetMision().GrabaPartida(kPartidaBorrado), 0);
        antes = Estado(escena.GetMundo());
        Avanza(escena, 1);
        ASSERT_EQ(escena.GetMundo().BuscaBicho(kBorrado), nullptr);
        despues = Estado(escena.GetMundo());
    }
    ASSERT_NE(antes.find(std::string(kBorrado) + " marks 05"), std::string::npos) << antes;

    escena_demo::EscenaDemo otra;
    ASSERT_TRUE(Carga(otra));
    ASSERT_EQ(otra.GetMision().CargaPartida(kPartidaBorrado), 0);
    EXPECT_EQ(Estado(otra.GetMundo()), antes);
    // A loaded game goes on once its first frame is drawn: the update before that drawing runs only
    // the windows and the interface.
    Avanza(otra, 2);
    EXPECT_EQ(otra.GetMundo().BuscaBicho(kBorrado), nullptr);
    EXPECT_EQ(Estado(otra.GetMundo()), despues);
}

}  // namespace
