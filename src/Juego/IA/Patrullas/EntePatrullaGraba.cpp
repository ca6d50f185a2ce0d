// The patrol's block in a saved game, one routine for both directions: the entity part, a tag, the
// patrol's fixed fields one by one, its route events, both member arrays, the references, the
// route cursor, the stimulus queue, the route bank, the positions, the current stimulus, the
// random generator, the pairing, the map walker, the script runner and its record, the cursor's
// route, and the tag again. Counts are checked against the bytes left before anything is made for
// them, a state outside the table fails the load before anything reads the table, and both tags
// are compared.
#include <cstring>
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/IA/CamposGraba.h"
#include "Juego/IA/Patrullas/ComporPatrullero.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/Navegacion/RecorridoMapa.h"
#include "Juego/Script/EjecutorScript.h"
#include "Juego/Script/EstadoMiembroScript.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

constexpr char ETIQUETA[4] = {'E', 'N', 'T', 'E'};
// What a saved member reference takes at least (its presence or name length word).
constexpr uint64_t TAM_MINIMO_REFERENCIA = 4;
// The largest squad a save may hold.
constexpr int32_t CAPACIDAD_MAXIMA = 4096;

class Campos : public CamposGraba {
public:
    Campos(int32_t direccion, FlujoGrabaCarga* flujo) : CamposGraba(direccion, flujo) {}
    // A 32-character name field: its 32 bytes; read back, the name is what comes before the first
    // zero, stored terminated.
    Campos& N32(char (&nombre)[TAM_NOMBRE_PATRULLA])
    {
        fallo = fallo || GrabaCargaBytes(f, d, nombre, TAM_NOMBRE_PATRULLA) != 0;
        if (!fallo && d == 0) nombre[TAM_NOMBRE_PATRULLA - 1] = '\0';
        return *this;
    }
    // A count of elements of at least `tamano` bytes each, checked against the bytes left.
    Campos& Cuenta(int32_t cuenta, int32_t maximo, uint64_t tamano)
    {
        fallo = fallo || cuenta < 0 || cuenta > maximo || (d == 0 && uint64_t(cuenta) * tamano > f->GetRestantes());
        return *this;
    }
};

}  // namespace

int32_t EntePatrulla::Graba(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    if (!direccion) {
        Libera();
        LiberaPartes();
        Reinicia();
    }
    if (Ente::Graba(direccion, flujo) != 0) {
        if (!direccion) Ente::Libera();
        return 1;
    }
    if (!inicializado) return 0;
    Campos c(direccion, flujo);
    c.Etiqueta(ETIQUETA);
    if (!c.fallo) c.fallo = GrabaCargaCampos(direccion, flujo) != 0;
    // The closing tag is written even after a failure while saving.
    if (direccion || !c.fallo) c.Etiqueta(ETIQUETA);
    if (c.fallo) {
        if (!direccion) {
            banco.Libera();
            cola.Libera();
            LiberaPartes();
            Ente::Libera();
        }
        return 1;
    }
    if (!direccion) EnlazaTrasCarga();
    return 0;
}

int32_t EntePatrulla::GrabaCargaBloque(int32_t direccion, FlujoGrabaCarga* flujo)
{
    Campos c(direccion, flujo);
    c.V(estado);
    // A state outside the table is refused before anything indexes a table with it.
    c.Falla(estado < 0 || estado >= NUM_ESTADOS_PATRULLA);
    c.V(modo, tipoArranque, zonaLlamada, contadorEstado);
    c.N32(nodoInvasion).N32(animSargento).N32(animSoldado);
    c.V(detiene, reanudaPendiente, escuadraIntacta, alerta, numEventosRuta, reservado, anguloParada, columnas,
        numMiembros, capacidad, palabraSenuelo, retardoVistaFacil, contadorEstado7);
    c.A(colorCono).V(colorRepuesto, tiempoCalma, cuentaCalma);
    c.N32(nombreZonaLlamada);
    c.V(numApartados, cicloFilas, indiceCarcel);
    if (!direccion && !c.fallo) {
        c.Falla(capacidad < 0 || capacidad > CAPACIDAD_MAXIMA || numMiembros < 0 || numMiembros > capacidad + 1 ||
                numApartados < 0 || numApartados > capacidad + 1 || numEventosRuta < 0 || columnas < 0);
        detiene = detiene != 0 ? 1 : 0;
        reanudaPendiente = reanudaPendiente != 0 ? 1 : 0;
        escuadraIntacta = escuadraIntacta != 0 ? 1 : 0;
        alerta = alerta != 0 ? 1 : 0;
    }
    return c.fallo ? 1 : 0;
}

int32_t EntePatrulla::GrabaCargaMiembros(int32_t direccion, FlujoGrabaCarga* flujo, std::unique_ptr<Bicho*[]>& tabla)
{
    Campos c(direccion, flujo);
    bool presente = tabla != nullptr;
    c.Presencia(presente);
    if (c.fallo || !presente) return c.fallo ? 1 : 0;
    c.Cuenta(capacidad + 1, CAPACIDAD_MAXIMA + 1, TAM_MINIMO_REFERENCIA);
    if (c.fallo) return 1;
    if (!direccion) {
        tabla.reset(new (std::nothrow) Bicho*[size_t(capacidad) + 1]());
        if (!tabla) return 1;
    }
    for (int32_t i = 0; i <= capacidad && !c.fallo; ++i) c.B(tabla[size_t(i)]);
    return c.fallo ? 1 : 0;
}

int32_t EntePatrulla::GrabaCargaCampos(int32_t direccion, FlujoGrabaCarga* flujo)
{
    Campos c(direccion, flujo);
    c.Falla(GrabaCargaBloque(direccion, flujo) != 0);
    // 4. The route events.
    bool hayEventos = eventosRuta != nullptr;
    c.Presencia(hayEventos);
    if (!c.fallo && hayEventos) {
        c.Cuenta(numEventosRuta, INT32_MAX / 4, 4);
        if (!c.fallo && !direccion) {
            eventosRuta.reset(new (std::nothrow) uint32_t[size_t(numEventosRuta) + 1]);
            c.Falla(!eventosRuta);
        }
        for (int32_t i = 0; i < numEventosRuta && !c.fallo; ++i) c.V(eventosRuta[size_t(i)]);
    } else if (!c.fallo && !direccion) {
        numEventosRuta = 0;
    }
    // 5 and 6. The members and the soldiers set aside.
    if (!c.fallo) c.Falla(GrabaCargaMiembros(direccion, flujo, miembros) != 0);
    if (!c.fallo) c.Falla(GrabaCargaMiembros(direccion, flujo, apartados) != 0);
    if (!c.fallo && !direccion) c.Falla(!miembros && numMiembros > 0).Falla(!apartados && numApartados > 0);
    // 7 to 9. The followed character, the tracked item, the map walk's result, the cursor.
    c.B(seguido).R(objetoVigilado);
    c.V(recorrido.tipo);
    c.PM(recorrido.posicion).B(recorrido.objeto).Nombrado(recorrido.objetoNombrado).A(recorrido.datos);
    c.V(cursor.indice, cursor.direccion, cursor.vueltas);
    // 10. The stimulus queue and the route bank.
    if (!c.fallo) c.Falla(cola.GrabaCarga(direccion, flujo) != 0);
    if (!c.fallo) c.Falla(banco.GrabaCarga(direccion, flujo) != 0);
    // 11. The positions.
    c.PM(posScript).PM(posCarcel).V(anguloCarcel);
    c.PM(posParada).PM(posCadaver);
    // 12. The current stimulus.
    if (!c.fallo) c.Falla(estimuloActual.GrabaCarga(direccion, flujo) != 0);
    // 13. The random generator.
    bool sembrado = generador.IsSembrado();
    uint32_t semilla = generador.GetEstado();
    c.Presencia(sembrado).V(semilla);
    if (!c.fallo && !direccion && sembrado) generador.Restaura(semilla);
    // 14. The pairing.
    c.B(vigilante).B(vigilado);
    // 15. The walker, the script runner, its record and the cursor's route.
    if (!c.fallo) c.Falla(GrabaCargaScript(direccion, flujo) != 0);
    return c.fallo ? 1 : 0;
}

int32_t EntePatrulla::GrabaCargaScript(int32_t direccion, FlujoGrabaCarga* flujo)
{
    Campos c(direccion, flujo);
    bool hayRecorrido = recorridoMapa != nullptr;
    c.Presencia(hayRecorrido);
    if (!c.fallo && hayRecorrido) {
        if (!direccion) recorridoMapa.reset(new (std::nothrow) RecorridoMapa);
        c.Falla(!recorridoMapa || recorridoMapa->GrabaCargaRegistro(direccion, flujo) != 0);
    }
    bool hayEjecutor = ejecutor != nullptr;
    c.Presencia(hayEjecutor);
    if (!c.fallo && hayEjecutor) {
        if (!direccion) ejecutor.reset(new (std::nothrow) EjecutorScript);
        c.Falla(!ejecutor || ejecutor->GrabaCarga(direccion, flujo) != 0);
    }
    bool hayRegistro = registroScript != nullptr;
    c.Presencia(hayRegistro);
    if (!c.fallo && hayRegistro) {
        if (!direccion) {
            registroScript.reset(new (std::nothrow) EstadoMiembroScript);
            c.Falla(!registroScript);
            if (registroScript) registroScript->disponible = true;
        }
        if (!c.fallo) {
            EstadoMiembroScript& r = *registroScript;
            c.Presencia(r.disponible).V(r.idTerminado, r.idLanzado, r.reservado);
            if (!c.fallo) c.Falla(GrabaCargaRefScript(direccion, &r.programaActual, flujo) != 0);
            if (!c.fallo) c.Falla(GrabaCargaRefScript(direccion, &r.programaTerminado, flujo) != 0);
        }
    }
    if (!c.fallo) c.Falla(banco.SerializaCursor(direccion, flujo, cursor) != 0);
    return c.fallo ? 1 : 0;
}

void EntePatrulla::EnlazaTrasCarga()
{
    pasoActual = banco.GetPaso(cursor);
    if (ejecutor) ejecutor->SetMiembroEnte(this);
    for (int32_t i = 0; i < numMiembros; ++i)
        if (ComporPatrullero* p = GetPatrullero(miembros[size_t(i)])) p->SetPatrulla(this);
    for (int32_t i = 0; i < numApartados; ++i)
        if (ComporPatrullero* p = GetPatrullero(apartados[size_t(i)])) p->SetPatrulla(this);
    cola.SetPatrulla(this);
}
