#include "Juego/Mundo/ListasMundo.h"

ListaDiferida<Bicho*>* ListasMundo::GetListaRol(uint16_t bit)
{
    switch (bit) {
    case LISTA_SELE: return &listaSele;
    case LISTA_SELP: return &listaSelp;
    case LISTA_VISI: return &listaVisi;
    case LISTA_CHOC: return &listaChoc;
    case LISTA_OCLU: return &listaOclu;
    case LISTA_ESQU: return &listaEsqu;
    case LISTA_EJEC: return &listaEjec;
    case LISTA_FLAS: return &listaFlas;
    case LISTA_FLAE: return &listaFlae;
    default: return nullptr;
    }
}
