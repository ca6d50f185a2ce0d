#include "Juego/Mapa/ParedGolpeableDatos.h"

#include <cstring>
#include <initializer_list>
#include <new>

#include "Juego/Geometria/SueloMundo.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

char* CopiaTexto(const char* texto)
{
    const size_t n = std::strlen(texto) + 1;
    char* copia = new (std::nothrow) char[n];
    if (copia != nullptr) std::memcpy(copia, texto, n);
    return copia;
}

}  // namespace

void ParedGolpeableDatos::LiberaNombre()
{
    delete[] nombre;
    nombre = nullptr;
}

void ParedGolpeableDatos::Libera()
{
    LiberaNombre();
    valida = 0;
}

void ParedGolpeableDatos::Inicializa()
{
    nombre = nullptr;
    escenario = 0;
    for (int i = 0; i < 3; ++i) baseIzquierda[i] = baseDerecha[i] = 0.0f;
    altura = 0.0f;
}

int32_t ParedGolpeableDatos::Lee(const NodoDatos* nodo)
{
    LiberaNombre();
    Inicializa();
    valida = 0;
    if (nodo == nullptr) return 1;
    char texto[TAM_TEXTO_PARED_GOLPEABLE] = {};
    nodo->GetCadena("NOMBRE", texto, TAM_TEXTO_PARED_GOLPEABLE, "");
    if (texto[0] != '\0') nombre = CopiaTexto(texto);
    bool escenarioDesconocido = false;
    char textoEscenario[TAM_TEXTO_PARED_GOLPEABLE] = {};
    nodo->GetCadena("ESCENARIO", textoEscenario, TAM_TEXTO_PARED_GOLPEABLE, "");
    if (nombre != nullptr && textoEscenario[0] != '\0') {
        const int32_t numero = GetNumEscenarioMundo(textoEscenario);
        if (numero >= 0) {
            escenario = numero;
        } else {
            escenarioDesconocido = true;  // a wall placed in no scenario is refused, not put in the first one
        }
    }
    nodo->GetVector3("BASEIZ", baseIzquierda, 0.0f, 0.0f, 0.0f);
    nodo->GetVector3("BASEDER", baseDerecha, 0.0f, 0.0f, 0.0f);
    altura = nodo->GetFloat("ALTURA", 0.0f);
    if (!(altura > 0.0f) || escenarioDesconocido) {
        LiberaNombre();  // a refused entry keeps nothing
        return 1;
    }
    valida = 1;
    return 0;
}

void ParedGolpeableDatos::GetBases(Vector3D* izquierda, Vector3D* derecha) const
{
    if (izquierda == nullptr || derecha == nullptr) return;
    *izquierda = {baseIzquierda[0], baseIzquierda[1], baseIzquierda[2]};
    *derecha = {baseDerecha[0], baseDerecha[1], baseDerecha[2]};
}

void ParedGolpeableDatos::GetBases2d(Punto2D* izquierda, Punto2D* derecha) const
{
    if (izquierda == nullptr || derecha == nullptr) return;
    *izquierda = {baseIzquierda[0], baseIzquierda[1]};
    *derecha = {baseDerecha[0], baseDerecha[1]};
}

int32_t ParedGolpeableDatos::GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    if (!guardando) {
        Libera();
        Inicializa();
    }
    // A damaged load keeps nothing; a failed save leaves the record as it was.
    auto falla = [this, guardando]() {
        if (!guardando) Libera();
        return 1;
    };
    if (GrabaCargaValor(guardando, &valida, flujo)) return 1;
    if (!valida) return 0;
    int32_t hayNombre = nombre != nullptr ? 1 : 0;
    if (GrabaCargaValor(guardando, &hayNombre, flujo)) return falla();
    if (hayNombre) {
        uint32_t longitud = guardando ? static_cast<uint32_t>(std::strlen(nombre) + 1) : 0;
        if (GrabaCargaValor(guardando, &longitud, flujo)) return falla();
        if (!guardando) {
            // A name is 1 to 100 bytes with its terminating zero; anything else is a damaged save.
            if (longitud == 0 || longitud > TAM_TEXTO_PARED_GOLPEABLE) return falla();
            nombre = new (std::nothrow) char[longitud];
            if (nombre == nullptr) return falla();
        }
        if (GrabaCargaBytes(flujo, guardando, nombre, longitud)) return falla();
        if (!guardando) nombre[longitud - 1] = '\0';
    }
    if (GrabaCargaValor(guardando, &escenario, flujo)) return falla();
    for (float* v : {&baseIzquierda[0], &baseIzquierda[1], &baseIzquierda[2], &baseDerecha[0], &baseDerecha[1],
                     &baseDerecha[2], &altura}) {
        if (GrabaCargaValor(guardando, v, flujo)) return falla();
    }
    return 0;
}
