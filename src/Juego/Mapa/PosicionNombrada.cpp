#include "Juego/Mapa/PosicionNombrada.h"

#include <cstring>

#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "base/CompararTextos.h"
#include "base/RegistroCaras.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

LeeEstadoLogicoFn g_leeEstadoLogico = nullptr;
OperacionesVentana g_ventanas;

bool HayEstadosLogicos() { return g_leeEstadoLogico != nullptr; }
bool HayVentanas() { return g_ventanas.abre != nullptr; }
const AltaGrupoCara ALTAS[] = {
    {"PonLeeEstadoLogico", "a named position's logical state by name", "navigation", &HayEstadosLogicos},
    {"PonOperacionesVentana", "opening and closing the window of a named position", "scenery behaviours' logic",
     &HayVentanas},
};

constexpr int32_t TIPO_COMPOR_VENTANA = 1;
constexpr int32_t ESTADOS_VENTANA[] = {3, 4, 10, 11};

// A text of at most 31 characters into a 32-byte name; false (nothing written) when longer.
bool CopiaNombreCorto(char (&destino)[TAM_NOMBRE_POSICION], const char* origen)
{
    if (origen == nullptr) origen = "";
    const size_t n = strnlen(origen, TAM_NOMBRE_POSICION);
    if (n >= TAM_NOMBRE_POSICION) return false;
    std::memset(destino, 0, TAM_NOMBRE_POSICION);
    std::memcpy(destino, origen, n);
    return true;
}

// A node's text cut to 31 characters.
void TextoNombre(const NodoDatos* nodo, char (&destino)[TAM_NOMBRE_POSICION])
{
    std::memset(destino, 0, TAM_NOMBRE_POSICION);
    nodo->ValorCadena(destino, TAM_NOMBRE_POSICION);
    destino[TAM_NOMBRE_POSICION - 1] = '\0';
}

// "POS": its "XYZ" and the scenario "ESC" names, with the polygon under the point; 1 when a part
// is missing or the scenario is unknown.
int32_t LeePosicionMundo(const NodoDatos* nodo, PosMundo& salida)
{
    const NodoDatos* pos = nodo->GetHijo("POS");
    const NodoDatos* xyz = pos != nullptr ? pos->GetHijo("XYZ") : nullptr;
    const NodoDatos* esc = pos != nullptr ? pos->GetHijo("ESC") : nullptr;
    if (xyz == nullptr || esc == nullptr) return 1;
    float v[3] = {};
    xyz->ComoVector3(v);
    char escena[TAM_NOMBRE_POSICION];
    TextoNombre(esc, escena);
    const int32_t indice = GetNumEscenarioMundo(escena);
    if (indice < 0) return 1;
    salida.x = v[0];
    salida.y = v[1];
    salida.z = v[2];
    salida.poligono = GetPoligonoBajoPuntoMundo(indice, {v[0], v[1], v[2]});
    return 0;
}

Bicho* BuscaBichoNombrado(const char* nombre) { return nombre[0] != '\0' ? BuscaBichoMundoEnCurso(nombre) : nullptr; }

}  // namespace

void PonLeeEstadoLogico(LeeEstadoLogicoFn funcion) { g_leeEstadoLogico = funcion; }
void PonOperacionesVentana(const OperacionesVentana& operaciones) { g_ventanas = operaciones; }
const OperacionesVentana& GetOperacionesVentana() { return g_ventanas; }

Posicion* CreaPosicionNombrada() { return new PosicionNombrada; }

int32_t GetNumEscenarioDePosicion(const PosicionNombrada* posicion)
{
    return posicion != nullptr ? GetIndiceEscenarioPoligono(posicion->posicion.poligono) : -1;
}

bool IsParapetoAbajo(const char* texto) { return IgualesSinMayusculas(texto, "PARAPETO_ABAJO"); }

int32_t PosicionNombrada::Reinicia()
{
    valida = nombrada = mantieneTransfer = 0;
    std::memset(nombre, 0, sizeof nombre);
    std::memset(nombreOcupante, 0, sizeof nombreOcupante);
    std::memset(nombreZona, 0, sizeof nombreZona);
    std::memset(nombreTransfer, 0, sizeof nombreTransfer);
    estado = 0;
    escenarioZona = -1;
    angulo = 0;
    posicion = {};
    transfer = ocupante = nullptr;
    zona = nullptr;
    return 0;
}

int32_t PosicionNombrada::SetNombre(const char* texto)
{
    if (!CopiaNombreCorto(nombre, texto)) return 1;
    nombrada = 1;
    return 0;
}

int32_t PosicionNombrada::Lee(const NodoDatos* nodo)
{
    Reinicia();
    if (nodo == nullptr) {
        valida = 1;
        return 0;
    }
    if (const NodoDatos* n = nodo->GetHijo("NOMBRE")) {
        TextoNombre(n, nombre);
        nombrada = 1;
    }
    if (const NodoDatos* a = nodo->GetHijo("ANGULO")) angulo = a->ComoAngulo();
    if (int32_t error = LeePosicionMundo(nodo, posicion); error != 0) return error;
    if (const NodoDatos* z = nodo->GetHijo("ZONA_TARGET"); z != nullptr && z->GetNumHijos() == 2) {
        TextoNombre(z->GetHijoIndice(0), nombreZona);
        char escena[TAM_NOMBRE_POSICION];
        TextoNombre(z->GetHijoIndice(1), escena);
        escenarioZona = GetNumEscenarioMundo(escena);
        // A target zone in a scenario the mission does not have cannot be looked up: the entry
        // is refused rather than searched in a geometry that is not there.
        if (escenarioZona < 0) return 1;
        BuscaZona();
    }
    if (nodo->GetHijo("ESTADO_LOGICO") != nullptr) {
        if (g_leeEstadoLogico == nullptr) return 1;
        if (int32_t error = g_leeEstadoLogico(nodo, estado, nombre); error != 0) return error;
    }
    if (const NodoDatos* t = nodo->GetHijo("TRANSFER")) {
        TextoNombre(t, nombreTransfer);
        transfer = BuscaBichoNombrado(nombreTransfer);
    }
    valida = 1;
    return 0;
}

// The target zone by name in the zone scenario's geometry; none for an unknown scenario.
void PosicionNombrada::BuscaZona()
{
    zona = nullptr;
    if (nombreZona[0] == '\0' || escenarioZona < 0) return;
    if (GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(escenarioZona)) zona = g->BuscaZona(nombreZona);
}

void PosicionNombrada::AbreTransfer()
{
    if (transfer == nullptr) return;
    if (GetTipoComporBicho(transfer) == TIPO_COMPOR_VENTANA) {
        if (g_ventanas.abre != nullptr && g_ventanas.isAbierta != nullptr && !g_ventanas.isAbierta(transfer))
            g_ventanas.abre(transfer);
    } else {
        AbrePuertaBicho(transfer);
    }
}

void PosicionNombrada::CierraTransfer()
{
    if (transfer == nullptr) return;
    if (GetTipoComporBicho(transfer) == TIPO_COMPOR_VENTANA) {
        if (g_ventanas.cierra != nullptr) g_ventanas.cierra(transfer);
    } else {
        CierraPuertaBicho(transfer);
    }
}

void PosicionNombrada::SetOcupante(Bicho* bicho)
{
    if (ocupante != nullptr) return;
    ocupante = bicho;
    CopiaNombreCorto(nombreOcupante, bicho != nullptr ? GetNombreBicho(bicho) : "");
}

void PosicionNombrada::Ocupa(Bicho* bicho)
{
    SetOcupante(bicho);
    mantieneTransfer = 0;
    AbreTransfer();
}

void PosicionNombrada::Reserva(Bicho* bicho)
{
    SetOcupante(bicho);
    mantieneTransfer = 1;
}

void PosicionNombrada::DejaReserva()
{
    mantieneTransfer = 0;
    AbreTransfer();
}

void PosicionNombrada::ReservaYCierra()
{
    mantieneTransfer = 1;
    CierraTransfer();
}

void PosicionNombrada::Libera(Bicho* bicho)
{
    if (bicho == ocupante) LiberaSiempre();
}

void PosicionNombrada::LiberaSiempre()
{
    ocupante = nullptr;
    std::memset(nombreOcupante, 0, sizeof nombreOcupante);
    if (mantieneTransfer == 0) CierraTransfer();
    mantieneTransfer = 0;
}

int32_t PosicionNombrada::Enlaza()
{
    int32_t fallo = 0;
    ocupante = BuscaBichoNombrado(nombreOcupante);
    if (nombreOcupante[0] != '\0' && ocupante == nullptr) fallo = 1;
    transfer = BuscaBichoNombrado(nombreTransfer);
    if (nombreTransfer[0] != '\0' && transfer == nullptr) fallo = 1;
    return fallo;
}

void PosicionNombrada::TomaPosicionDeTransfer()
{
    if (transfer == nullptr) return;
    for (int32_t e : ESTADOS_VENTANA) {
        if (estado == e) {
            const Vector3D& lugar = GetPosicionBicho(transfer);
            posicion = {lugar.x, lugar.y, lugar.z, GetPoligonoBicho(transfer)};
            return;
        }
    }
}

int32_t PosicionNombrada::PostCarga(int32_t direccion)
{
    if (direccion != CARGA) return 0;
    ocupante = nullptr;
    zona = nullptr;
    if (nombreZona[0] != '\0') {
        // A saved zone scenario that is not one of the world's fails the load.
        if (escenarioZona < 0) return 1;
        if (GetNumEscenariosGeometriaMundoEnCurso() > 0 && GetGeometriaEscenarioMundoEnCurso(escenarioZona) == nullptr)
            return 1;
        BuscaZona();
    }
    return 0;
}

int32_t PosicionNombrada::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &valida, flujo) || GrabaCargaValor(direccion, &nombrada, flujo) ||
        GrabaCargaValor(direccion, &mantieneTransfer, flujo) ||
        GrabaCargaBytes(flujo, direccion, nombre, TAM_NOMBRE_POSICION) ||
        GrabaCargaBytes(flujo, direccion, nombreOcupante, TAM_NOMBRE_POSICION) ||
        GrabaCargaBytes(flujo, direccion, nombreZona, TAM_NOMBRE_POSICION) ||
        GrabaCargaValor(direccion, &estado, flujo) || GrabaCargaValor(direccion, &escenarioZona, flujo) ||
        GrabaCargaValor(direccion, &angulo, flujo)) {
        return 1;
    }
    Vector3D p{posicion.x, posicion.y, posicion.z};
    if (GrabaCargaPosMundo(direccion, &p, &posicion.poligono, flujo) ||
        GrabaCargaBytes(flujo, direccion, nombreTransfer, TAM_NOMBRE_POSICION)) {
        return 1;
    }
    if (direccion == CARGA) {
        posicion.x = p.x;
        posicion.y = p.y;
        posicion.z = p.z;
        // Names from a file always end inside their field.
        nombre[TAM_NOMBRE_POSICION - 1] = nombreOcupante[TAM_NOMBRE_POSICION - 1] = '\0';
        nombreZona[TAM_NOMBRE_POSICION - 1] = nombreTransfer[TAM_NOMBRE_POSICION - 1] = '\0';
    }
    return PostCarga(direccion);
}
