// The role lists by bit: each role bit names its own list, anything else none, and the order the
// list operations walk covers every role exactly once.
#include <gtest/gtest.h>

#include <set>

#include "Juego/Mundo/ListasMundo.h"

TEST(ListasMundo, CadaBitDeRolNombraSuLista)
{
    ListasMundo listas;
    using Lista = ListaDiferida<Bicho*>& (ListasMundo::*)();
    const struct {
        uint16_t bit;
        Lista lista;
    } casos[] = {
        {LISTA_SELE, &ListasMundo::GetListaSele}, {LISTA_SELP, &ListasMundo::GetListaSelp},
        {LISTA_VISI, &ListasMundo::GetListaVisi}, {LISTA_CHOC, &ListasMundo::GetListaChoc},
        {LISTA_OCLU, &ListasMundo::GetListaOclu}, {LISTA_ESQU, &ListasMundo::GetListaEsqu},
        {LISTA_EJEC, &ListasMundo::GetListaEjec}, {LISTA_FLAS, &ListasMundo::GetListaFlas},
        {LISTA_FLAE, &ListasMundo::GetListaFlae},
    };
    for (const auto& c : casos) EXPECT_EQ(listas.GetListaRol(c.bit), &(listas.*c.lista)()) << c.bit;
}

TEST(ListasMundo, LoQueNoEsUnSoloBitDeRolNoNombraLista)
{
    ListasMundo listas;
    for (const uint16_t bits :
         {uint16_t(0), uint16_t(LISTA_SELE | LISTA_SELP), LISTAS_TODAS, uint16_t(512), uint16_t(0x8000)})
        EXPECT_EQ(listas.GetListaRol(bits), nullptr) << bits;
}

TEST(ListasMundo, ElOrdenDeLosRolesLosRecorreTodosUnaVez)
{
    std::set<uint16_t> vistos;
    uint16_t todos = 0;
    for (const uint16_t bit : ListasMundo::ORDEN_ROLES) {
        EXPECT_TRUE(vistos.insert(bit).second) << bit;
        todos = uint16_t(todos | bit);
    }
    EXPECT_EQ(todos, LISTAS_TODAS);
}
