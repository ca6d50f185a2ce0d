#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VistaEscenarioGrafica.h"
#include "Juego/Mapa/Area.h"
#include "Juego/Mapa/BancoPosiciones.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/FachadasMundo.h"
#include "Juego/Mapa/GeneradorTokens.h"
#include "Juego/Mapa/GestoresMapaMundo.h"
#include "Juego/Mapa/ListaPuertas.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Script/MundoScript.h"
#include "base/CLista.h"

ListaEscenarios* GetEscenariosMundoEnCurso()
{
    return g_Mundo != nullptr ? g_Mundo->Gestores().GetEscenarios().get() : nullptr;
}

ListaGeometriasEscenario* GetGeometriasMundoEnCurso()
{
    return g_Mundo != nullptr ? g_Mundo->Gestores().GetGeometrias().get() : nullptr;
}

GeometriaEscenario* GetGeometriaEscenarioMundoEnCurso(int32_t escenario)
{
    return g_Mundo != nullptr ? g_Mundo->GetGeometriaEscenario(escenario) : nullptr;
}

int32_t GetNumEscenariosGeometriaMundoEnCurso()
{
    return g_Mundo != nullptr ? g_Mundo->GetNumEscenariosGeometria() : 0;
}

int32_t GetEscenarioDePoligonoMundoEnCurso(const PoligonoMapa* poligono)
{
    return g_Mundo != nullptr ? g_Mundo->GetEscenarioDePoligono(poligono) : -1;
}

GEDirectorioAnims* GetDirectorioAnimsMundoEnCurso()
{
    return g_Mundo != nullptr ? g_Mundo->Gestores().GetDirectorioAnims().get() : nullptr;
}

const uint8_t* GetColorizeMundoEnCurso() { return g_Mundo != nullptr ? g_Mundo->Alumbrado().GetColorize() : nullptr; }

Bicho* BuscaBichoMundoEnCurso(const char* nombre) { return g_Mundo != nullptr ? g_Mundo->BuscaBicho(nombre) : nullptr; }

bool AnadeBichoMundoEnCurso(Bicho* bicho) { return g_Mundo != nullptr && g_Mundo->AnadeBicho(bicho); }

bool AnadeBichoListasMundoEnCurso(Bicho* bicho, uint16_t listas)
{
    return g_Mundo != nullptr && g_Mundo->AnadeBichoListas(bicho, listas);
}

bool AnadeEfectoGraficoMundoEnCurso(GEEfecto* efecto)
{
    if (g_Mundo == nullptr) return false;
    g_Mundo->AnadeEfectoGrafico(efecto);
    return true;
}

int32_t GetTonoHuellasMundoEnCurso() { return g_Mundo != nullptr ? g_Mundo->GetTonoHuellas() : 0; }

GEMarcas* GetMarcasSueloMundoEnCurso(int32_t escenario)
{
    ListaEscenarios* escenarios = GetEscenariosMundoEnCurso();
    Escenario* e = escenarios != nullptr ? escenarios->GetEscenario(escenario) : nullptr;
    auto* vista = e != nullptr ? dynamic_cast<VistaEscenarioGrafica*>(e->vista.get()) : nullptr;
    return vista != nullptr ? &vista->GetEscenario3D().GetMarcas() : nullptr;
}

void PonGeneradorTokensMundo(Mundo& mundo, GeneradorTokens* generador)
{
    PonPropio(mundo.Gestores().GetGeneradorTokens(), generador);
}

void PonListaPuertasMundo(Mundo& mundo, ListaPuertas* lista)
{
    PonPropio(mundo.Gestores().GetModificacionesDatos(), lista);
}

GeneradorTokens* GetGeneradorTokensMundo()
{
    return g_Mundo != nullptr ? g_Mundo->Gestores().GetGeneradorTokens().get() : nullptr;
}

std::vector<DescripcionFachada*> GetDescripcionesFachadaMundo(Mundo& mundo)
{
    std::vector<DescripcionFachada*> r;
    CIteradorLista<DescripcionFachada*> it;
    for (it.Inicia(&mundo.ObjetosEscena().GetDescripcionesFachada(), true); !it.IsFinal(); it.Avanza())
        r.push_back(it.Actual());
    it.Termina();
    return r;
}

bool AnadeDescripcionFachadaMundo(Mundo& mundo, DescripcionFachada* descripcion)
{
    return mundo.ObjetosEscena().GetDescripcionesFachada().AnadePropio(descripcion);
}

bool AnadeAreaMundo(Mundo& mundo, Area* area) { return mundo.ObjetosEscena().GetAreas().AnadePropio(area); }

Cable* BuscaCableDeMundo(Mundo& mundo, const char* nombre) { return mundo.BuscaCable(nombre); }

int32_t GetNumEscenarioDeMundo(Mundo& mundo, const char* nombre) { return mundo.GetNumEscenario(nombre); }

Bicho* BuscaBichoDeMundo(Mundo& mundo, const char* nombre) { return mundo.BuscaBicho(nombre); }

Ente* BuscaEnteMundoScript(const char* nombre) { return g_Mundo != nullptr ? g_Mundo->BuscaEnte(nombre) : nullptr; }

Posicion* BuscaPosicionMundoScript(const char* nombre)
{
    BancoPosiciones* banco = g_Mundo != nullptr ? g_Mundo->Gestores().GetBancoPosiciones().get() : nullptr;
    return banco != nullptr && nombre != nullptr ? banco->BuscaPosicion(nombre) : nullptr;
}
