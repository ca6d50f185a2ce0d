#include "Juego/Bichos/PuertasMundoEnCurso.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/SectoresMundoEnCurso.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Intendencia/CaraCambiosSectores.h"
#include "Juego/Intendencia/MundoIntendencia.h"
#include "Juego/Mapa/ListaPuertas.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/ZonaOcupacion.h"

int32_t CreaZonaPresenciaMundo(int32_t escenario, const Vector3D& posicion, float radio, float altura)
{
    if (g_Mundo == nullptr) return -1;
    const float p[3] = {posicion.x, posicion.y, posicion.z};
    ZonaOcupacion* zona = g_Mundo->CreaZonaOcupacion(escenario, p, radio, altura);
    return zona != nullptr ? zona->id : -1;
}

CLista<Bicho*>* GetOcupantesZonaPresenciaMundo(int32_t id)
{
    if (g_Mundo == nullptr || id < 0) return nullptr;
    ZonaOcupacion* zona = g_Mundo->BuscaZonaOcupacion(id);
    return zona != nullptr ? &zona->ocupantes : nullptr;
}

bool RegistraPuertaMundo(Bicho* puerta) { return g_Mundo != nullptr && g_Mundo->RegistraPuerta(puerta); }

bool DesregistraPuertaMundo(Bicho* puerta) { return g_Mundo != nullptr && g_Mundo->DesregistraPuerta(puerta); }

int32_t GetFlagsPuertaMundo(const char* nombre)
{
    if (g_Mundo == nullptr) return 0;
    return GetFlagPuertaPorNombre(g_Mundo->Gestores().GetModificacionesDatos().get(), nullptr, nombre);
}

void AnadePuertaEscenarioMundo(Bicho* puerta)
{
    if (Escenario* e = puerta != nullptr ? GetEscenarioGrafico(puerta->GetEscenario()) : nullptr)
        e->AnadePuerta(puerta);
}

void QuitaPuertaEscenarioMundo(Bicho* puerta)
{
    if (Escenario* e = puerta != nullptr ? GetEscenarioGrafico(puerta->GetEscenario()) : nullptr)
        e->QuitaPuerta(puerta);
}

bool IsEscenario2DMundo(int32_t escenario)
{
    const Escenario* e = GetEscenarioGrafico(escenario);
    return e != nullptr && e->tipo == Escenario::TIPO_2D;
}

int32_t GetIndiceCambioMapaMundo(int32_t escenario, const char* nombre)
{
    return g_Mundo != nullptr ? g_Mundo->GetIndiceGraficoEscenario(escenario, nombre) : -1;
}

void CambiaCambioMapaMundo(int32_t escenario, int32_t indice)
{
    if (g_Mundo != nullptr) g_Mundo->CambiaGraficoEscenario(escenario, indice, true);
}

void PonFlagsSectorMundo(PoligonoMapa* poligono, uint32_t flags)
{
    if (CaraCambiosSectores* c = GetCaraCambiosSectoresMundo(); c != nullptr && poligono != nullptr)
        c->PonFlagsSector(poligono, flags);
}

void QuitaFlagsSectorMundo(PoligonoMapa* poligono, uint32_t flags)
{
    if (CaraCambiosSectores* c = GetCaraCambiosSectoresMundo(); c != nullptr && poligono != nullptr)
        c->QuitaFlagsSector(poligono, flags);
}

void NotificaSectorMundo(PoligonoMapa* poligono)
{
    if (CaraCambiosSectores* c = GetCaraCambiosSectoresMundo(); c != nullptr && poligono != nullptr)
        c->NotificaCambio(poligono);
}
