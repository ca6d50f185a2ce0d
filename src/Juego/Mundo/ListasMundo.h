// The world's lists of bichos, dummies and entes: the master set, the nine role lists (their
// bits in a bicho's `bitsListas`), the side and animation lists, the static solids and what waits
// for deletion at the end of the tick. The deferred lists change only when the world applies
// their queued requests; the world keeps every bicho's bits and its lists in step.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Mundo/ListaDiferida.h"
#include "base/CLista.h"

class Bicho;
class Dummy;
class Ente;

class ListasMundo {
public:
    // The role bits in the order the list operations take them.
    static constexpr uint16_t ORDEN_ROLES[9] = {LISTA_CHOC, LISTA_OCLU, LISTA_VISI, LISTA_SELE, LISTA_SELP,
                                                LISTA_ESQU, LISTA_EJEC, LISTA_FLAS, LISTA_FLAE};
    // The role list of one bit; null for a value that is not exactly one role bit.
    ListaDiferida<Bicho*>* GetListaRol(uint16_t bit);

    ListaDiferida<Bicho*>& GetBichos() { return bichos; }
    const ListaDiferida<Bicho*>& GetBichos() const { return bichos; }
    ListaDiferida<Bicho*>& GetListaSele() { return listaSele; }
    const ListaDiferida<Bicho*>& GetListaSele() const { return listaSele; }
    ListaDiferida<Bicho*>& GetListaSelp() { return listaSelp; }
    const ListaDiferida<Bicho*>& GetListaSelp() const { return listaSelp; }
    ListaDiferida<Bicho*>& GetListaVisi() { return listaVisi; }
    const ListaDiferida<Bicho*>& GetListaVisi() const { return listaVisi; }
    ListaDiferida<Bicho*>& GetListaChoc() { return listaChoc; }
    const ListaDiferida<Bicho*>& GetListaChoc() const { return listaChoc; }
    ListaDiferida<Bicho*>& GetListaOclu() { return listaOclu; }
    const ListaDiferida<Bicho*>& GetListaOclu() const { return listaOclu; }
    ListaDiferida<Bicho*>& GetListaEsqu() { return listaEsqu; }
    const ListaDiferida<Bicho*>& GetListaEsqu() const { return listaEsqu; }
    ListaDiferida<Bicho*>& GetListaEjec() { return listaEjec; }
    const ListaDiferida<Bicho*>& GetListaEjec() const { return listaEjec; }
    ListaDiferida<Bicho*>& GetListaFlas() { return listaFlas; }
    const ListaDiferida<Bicho*>& GetListaFlas() const { return listaFlas; }
    ListaDiferida<Bicho*>& GetListaFlae() { return listaFlae; }
    const ListaDiferida<Bicho*>& GetListaFlae() const { return listaFlae; }
    ListaDiferida<Bicho*>& GetListaParpadeo() { return listaParpadeo; }
    const ListaDiferida<Bicho*>& GetListaParpadeo() const { return listaParpadeo; }
    ListaDiferida<Bicho*>& GetListaAnimados() { return listaAnimados; }
    const ListaDiferida<Bicho*>& GetListaAnimados() const { return listaAnimados; }
    ListaDiferida<Bicho*>& GetListaEnemigos() { return listaEnemigos; }
    const ListaDiferida<Bicho*>& GetListaEnemigos() const { return listaEnemigos; }
    ListaDiferida<Bicho*>& GetListaAliados() { return listaAliados; }
    const ListaDiferida<Bicho*>& GetListaAliados() const { return listaAliados; }
    ListaDiferida<Dummy*>& GetDummies() { return dummies; }
    const ListaDiferida<Dummy*>& GetDummies() const { return dummies; }
    ListaDiferida<Dummy*>& GetConjuntoDibujo() { return conjuntoDibujo; }
    const ListaDiferida<Dummy*>& GetConjuntoDibujo() const { return conjuntoDibujo; }
    CLista<Dummy*>& GetDummiesActivos() { return dummiesActivos; }
    const CLista<Dummy*>& GetDummiesActivos() const { return dummiesActivos; }
    CLista<Bicho*>& GetBichosBorrados() { return bichosBorrados; }
    const CLista<Bicho*>& GetBichosBorrados() const { return bichosBorrados; }
    CLista<Ente*>& GetEntes() { return entes; }
    const CLista<Ente*>& GetEntes() const { return entes; }
    CLista<Ente*>& GetEntesBorrados() { return entesBorrados; }
    const CLista<Ente*>& GetEntesBorrados() const { return entesBorrados; }
    CLista<Bicho*>& GetSolidosEstaticos() { return solidosEstaticos; }
    const CLista<Bicho*>& GetSolidosEstaticos() const { return solidosEstaticos; }
    CLista<Bicho*>& GetSolidosEnRejilla() { return solidosEnRejilla; }
    const CLista<Bicho*>& GetSolidosEnRejilla() const { return solidosEnRejilla; }

private:
    ListaDiferida<Bicho*> bichos;  // master set
    ListaDiferida<Bicho*> listaSele;
    ListaDiferida<Bicho*> listaSelp;
    ListaDiferida<Bicho*> listaVisi;
    ListaDiferida<Bicho*> listaChoc;
    ListaDiferida<Bicho*> listaOclu;
    ListaDiferida<Bicho*> listaEsqu;
    ListaDiferida<Bicho*> listaEjec;
    ListaDiferida<Bicho*> listaFlas;
    ListaDiferida<Bicho*> listaFlae;
    ListaDiferida<Bicho*> listaParpadeo;
    ListaDiferida<Bicho*> listaAnimados;
    ListaDiferida<Bicho*> listaEnemigos;
    ListaDiferida<Bicho*> listaAliados;
    ListaDiferida<Dummy*> dummies;
    ListaDiferida<Dummy*> conjuntoDibujo;
    CLista<Dummy*> dummiesActivos;
    CLista<Bicho*> bichosBorrados;
    CLista<Ente*> entes;
    CLista<Ente*> entesBorrados;
    CLista<Bicho*> solidosEstaticos;
    CLista<Bicho*> solidosEnRejilla;
};
