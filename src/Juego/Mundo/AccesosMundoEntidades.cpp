// The running world's side of what the entities, the effects, the sounds, the scripts and the
// mission logic ask of it through their own headers. Each answers as if nothing were there while
// no world is loaded.
#include "Juego/Armas/ExplosionesMundoEnCurso.h"
#include "Juego/Armas/ObjetoEfecto.h"
#include "Juego/Bichos/CaraLuces.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Mapa/VolumenEspecial.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Intendencia/MundoIntendencia.h"
#include "Juego/Percepcion/EscenasDeMundo.h"
#include "Juego/Script/ScriptsEventosDestruccion.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/ListaTransfers.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Sonido/ServiciosAudio.h"
#include "sound/GestorSndFis.h"

// ---- Lists ----

bool BorraBichoMundo(Bicho* bicho) { return g_Mundo != nullptr && g_Mundo->BorraBicho(bicho); }
bool QuitaBichoListasMundo(Bicho* bicho, uint16_t bits)
{
    return g_Mundo != nullptr && g_Mundo->QuitaBichoListas(bicho, bits);
}
bool AnadeBichoParpadeoMundo(Bicho* bicho) { return g_Mundo != nullptr && g_Mundo->AnadeBichoParpadeo(bicho); }
bool RegistraDummyMundo(Dummy* dummy) { return g_Mundo != nullptr && g_Mundo->RegistraDummy(dummy); }
bool MuestraDummyMundo(Dummy* dummy) { return g_Mundo != nullptr && g_Mundo->MuestraGraficoBicho(dummy); }
bool OcultaDummyMundo(Dummy* dummy) { return g_Mundo != nullptr && g_Mundo->OcultaGraficoBicho(dummy); }
bool AnadeAliadoMundo(Bicho* bicho) { return g_Mundo != nullptr && g_Mundo->AnadeAliado(bicho); }
bool QuitaAliadoMundo(Bicho* bicho) { return g_Mundo != nullptr && g_Mundo->QuitaAliado(bicho); }
bool AnadeEnemigoMundo(Bicho* bicho) { return g_Mundo != nullptr && g_Mundo->AnadeEnemigo(bicho); }
bool QuitaEnemigoMundo(Bicho* bicho) { return g_Mundo != nullptr && g_Mundo->QuitaEnemigo(bicho); }

void AnadeAnimadoMundo(Bicho* bicho)
{
    if (g_Mundo != nullptr) g_Mundo->Listas().GetListaAnimados().AnadeSiFalta(bicho);
}
void AnadeAliadoSiFaltaMundo(Bicho* bicho)
{
    if (g_Mundo != nullptr) g_Mundo->Listas().GetListaAliados().AnadeSiFalta(bicho);
}
void AnadeEnemigoSiFaltaMundo(Bicho* bicho)
{
    if (g_Mundo != nullptr) g_Mundo->Listas().GetListaEnemigos().AnadeSiFalta(bicho);
}
void QuitaAnimadoDiferidoMundo(Bicho* bicho)
{
    if (g_Mundo != nullptr) g_Mundo->Listas().GetListaAnimados().QuitaDiferido(bicho);
}
void QuitaAliadoDiferidoMundo(Bicho* bicho)
{
    if (g_Mundo != nullptr) g_Mundo->Listas().GetListaAliados().QuitaDiferido(bicho);
}
void QuitaEnemigoDiferidoMundo(Bicho* bicho)
{
    if (g_Mundo != nullptr) g_Mundo->Listas().GetListaEnemigos().QuitaDiferido(bicho);
}

void AnadeDummyActivoMundo(Dummy* dummy)
{
    if (g_Mundo != nullptr) g_Mundo->Listas().GetDummiesActivos().Anade(dummy);
}
void QuitaDummyActivoMundo(Dummy* dummy)
{
    if (g_Mundo == nullptr) return;
    CLista<Dummy*>& activos = g_Mundo->Listas().GetDummiesActivos();
    while (NodoAnillo* n = activos.BuscaValor(dummy)) activos.QuitaNodo(n);
}

CListaProtegida<Bicho*>* GetBichosMundoEnCurso()
{
    return g_Mundo != nullptr ? &g_Mundo->Listas().GetBichos() : nullptr;
}

CListaProtegida<Bicho*>* GetListaChocMundoEnCurso()
{
    return g_Mundo != nullptr ? &g_Mundo->Listas().GetListaChoc() : nullptr;
}

// ---- Queries ----

bool HayMundoEnCurso() { return g_Mundo != nullptr; }

GeometriaEscenario* GetGeometriaEscenarioPorNombreMundo(const char* nombre)
{
    return g_Mundo != nullptr ? g_Mundo->GetGeometriaEscenarioPorNombre(nombre) : nullptr;
}
CLista<Bicho*>* GetBichosPorEscenarioMundo() { return g_Mundo != nullptr ? g_Mundo->GetBichosPorEscenario() : nullptr; }
int32_t GetNumEscenariosMundo() { return g_Mundo != nullptr ? g_Mundo->GetNumEscenariosMundo() : 0; }

bool GetIluminacionMundo(const Vector3D& punto, int32_t escenario, Iluminacion& salida)
{
    if (g_Mundo == nullptr) return false;
    g_Mundo->GetIluminacion(punto, escenario, salida);
    return true;
}
bool IsModoNocturnoMundo() { return g_Mundo != nullptr && g_Mundo->IsModoNocturno(); }
bool IsPuntoIluminadoMundo(const Vector3D& punto, int32_t escenario)
{
    return g_Mundo != nullptr && g_Mundo->IsPuntoIluminado(punto, escenario);
}
bool IsPiesEnOrillaMundo() { return g_Mundo != nullptr && g_Mundo->GetPintarPiesEnOrilla() != 0; }
bool HayTransferMundo(const PoligonoMapa* poligono)
{
    if (g_Mundo == nullptr || poligono == nullptr) return false;
    ListaTransfers* lista = g_Mundo->Gestores().GetListaTransfers().get();
    return lista != nullptr && lista->BuscaTransfer(poligono) != nullptr;
}
bool GetDestinoTransferMundo(const PoligonoMapa* poligono, DestinoTransferMundo& salida)
{
    if (g_Mundo == nullptr || poligono == nullptr) return false;
    ListaTransfers* lista = g_Mundo->Gestores().GetListaTransfers().get();
    const Transfer* t = lista != nullptr ? lista->BuscaTransfer(poligono) : nullptr;
    if (t == nullptr || t->poligonoDestino == nullptr) return false;
    salida.poligono = t->poligonoDestino;
    salida.posicion = {t->posicionDestino[0], t->posicionDestino[1], t->posicionDestino[2]};
    salida.angulo = t->anguloDestino;
    salida.anguloOrigen = t->anguloOrigen;
    salida.automatico = t->automatico;
    return true;
}
bool IsTipoBichoMarcadoMundo(int32_t tipo) { return g_Mundo != nullptr && g_Mundo->IsTipoBichoMarcado(tipo); }
void PonTipoBichoMarcadoMundo(int32_t tipo)
{
    if (g_Mundo != nullptr) g_Mundo->PonTipoBichoMarcado(tipo);
}
uint32_t GetMarcaVisitaMundo() { return g_Mundo != nullptr ? g_Mundo->GetMarcaVisita() : 0; }
uint32_t AvanzaMarcaVisitaMundo() { return g_Mundo != nullptr ? g_Mundo->AvanzaMarcaVisita() : 0; }
bool LeeBichosMundo(const NodoDatos* seccion, Bicho* portador)
{
    return g_Mundo != nullptr && g_Mundo->LeeBichos(seccion, portador);
}

// ---- A given world's scenes ----

ListaEscenarios* GetEscenariosDe(const Mundo& mundo) { return mundo.Gestores().GetEscenarios().get(); }
ListaGeometriasEscenario* GetGeometriasDe(const Mundo& mundo) { return mundo.Gestores().GetGeometrias().get(); }
int32_t GetEscenarioDePoligonoDe(const Mundo& mundo, const PoligonoMapa* poligono)
{
    return mundo.GetEscenarioDePoligono(poligono);
}
void GetColoresVistaDe(const Mundo& mundo, bool enemigo, int32_t escenario, uint32_t colores[3])
{
    if (enemigo) {
        colores[0] = mundo.GetColorVistaEnemigoCerca(escenario);
        colores[1] = mundo.GetColorVistaEnemigoLejos(escenario);
        colores[2] = mundo.GetColorVistaEnemigoFoco(escenario);
    } else {
        colores[0] = mundo.GetColorVistaAliadoCerca(escenario);
        colores[1] = mundo.GetColorVistaAliadoLejos(escenario);
        colores[2] = mundo.GetColorVistaAliadoFoco(escenario);
    }
}

// ---- Blasts and effects ----

Explosion* CreaExplosionMundo(const Vector3D& centro, PoligonoMapa* poligono, int32_t tipo, Bicho* autor)
{
    return g_Mundo != nullptr ? g_Mundo->CreaExplosion(centro, poligono, tipo, autor) : nullptr;
}
void CreaEfectosExplosionMundo(const Vector3D& punto, PoligonoMapa* poligono, int32_t tipo)
{
    if (g_Mundo != nullptr) g_Mundo->CreaEfectosExplosion(punto, poligono, tipo);
}
Luz* CreaLuzMundo(const char* nombre, bool conLuz3D)
{
    return g_Mundo != nullptr ? g_Mundo->CreaLuz(nombre, conLuz3D) : nullptr;
}
void QuitaLuzMundo(Luz* luz)
{
    if (g_Mundo != nullptr && luz != nullptr) g_Mundo->QuitaLuz(luz);
}
Luz* BuscaLuzMundo(const char* nombre) { return g_Mundo != nullptr ? g_Mundo->BuscaLuz(nombre) : nullptr; }
int32_t GetIndiceGraficoEscenarioMundo(int32_t escenario, const char* nombre)
{
    return g_Mundo != nullptr ? g_Mundo->GetIndiceGraficoEscenario(escenario, nombre) : -1;
}
void CambiaGraficoEscenarioMundo(int32_t escenario, int32_t indice, bool estado)
{
    if (g_Mundo != nullptr) g_Mundo->CambiaGraficoEscenario(escenario, indice, estado);
}
void AplicaDestrozoLogicoMundo(int32_t codigo)
{
    if (g_Mundo != nullptr) g_Mundo->AplicaDestrozoLogico(codigo);
}
void AplicaDestrozoGraficoMundo(int32_t codigo)
{
    if (g_Mundo != nullptr) g_Mundo->AplicaDestrozoGrafico(codigo);
}
void LanzaScriptsDestruccionMundo(int32_t codigo)
{
    if (g_Mundo != nullptr) g_Mundo->GetEstadoScriptDestruccion(codigo);
}
int32_t TomaClaveEfectoMundo() { return g_Mundo != nullptr ? g_Mundo->Efectos().TomaClaveEfecto() : 0; }
void AnadeVolumenEspecialMundo(VolumenEspecial* volumen)
{
    if (g_Mundo != nullptr) g_Mundo->AnadeVolumenEspecial(volumen);
}
void QuitaVolumenEspecialMundo(VolumenEspecial* volumen)
{
    if (g_Mundo != nullptr) g_Mundo->QuitaVolumenEspecial(volumen);
}

// ---- Mission logic and sounds ----

Intendencia* GetIntendenciaEnCurso()
{
    if (g_Mundo == nullptr || !g_Mundo->Gestores().GetIntendencia() ||
        !g_Mundo->Gestores().GetIntendencia()->IsCargada())
        return nullptr;
    return g_Mundo->Gestores().GetIntendencia().get();
}

CaraCambiosSectores* GetCaraCambiosSectoresMundo()
{
    return g_Mundo != nullptr ? CaraDe(g_Mundo->Gestores().GetCambiosSectores()) : nullptr;
}
int32_t GetTipoRuido(const Ruido* ruido) { return ruido != nullptr ? ruido->tipo : 0; }
PoligonoMapa* GetPoligonoRuido(const Ruido* ruido) { return ruido != nullptr ? ruido->poligono : nullptr; }

void LanzaScriptsEventosMundo(uint32_t clave)
{
    if (g_Mundo != nullptr && g_Mundo->Gestores().GetScriptsEventosDestruccion())
        g_Mundo->Gestores().GetScriptsEventosDestruccion()->LanzaScripts(clave);
}

void OcultaBichosEnZonaMundo(int32_t escenario, const char* zona)
{
    if (g_Mundo != nullptr) g_Mundo->OcultaBichosEnZonaPorNombre(escenario, zona);
}

bool AnadeObjetoEfectoMundo(ObjetoEfecto* objeto)
{
    if (g_Mundo != nullptr) return g_Mundo->AnadeObjetoEfecto(objeto);
    delete objeto;
    return false;
}

bool CreaHumoMundo(int32_t escenario, const Vector3D& posicion, int32_t bocanadas, int32_t dispersion, int32_t oscuro,
                   int32_t duracion)
{
    return g_Mundo != nullptr &&
           g_Mundo->CreaHumo(escenario, posicion, bocanadas, dispersion, oscuro, duracion, nullptr);
}

ObjetoEfecto* BuscaObjetoEfectoMundo(int32_t clave)
{
    return g_Mundo != nullptr ? g_Mundo->BuscaObjetoEfecto(clave) : nullptr;
}

GestorSndFis* GetGestorSndFisMundo()
{
    return g_Mundo != nullptr ? g_Mundo->Gestores().GetGestorSndFis().get() : nullptr;
}
