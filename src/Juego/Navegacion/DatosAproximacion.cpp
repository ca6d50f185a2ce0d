#include "Juego/Navegacion/DatosAproximacion.h"

#include <cstring>
#include <new>

#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The names of the types, by number; "DESCONOCIDO" is what a node without "TIPO" reads.
constexpr const char* NOMBRES_TIPO[NUM_TIPOS_APROXIMACION] = {
    "DESCONOCIDO",
    "SOLIDO_SIMPLE",
    "SOLIDO_SIMPLE_CON_ALTURA",
    "SOLIDO_SIMPLE_ASEGURA_LLEGADA",
    "SOLIDO_SIMPLE_ASEGURA_LLEGADA_CON_ANGULO",
    "SOLIDO_SIMPLE_FLOTANTE_AGUA",
    "APROXIMACION_A_PELO",
    "APROXIMACION",
    "ZODIAC",
    "PRECONFIGURADO",
    "PRECONFIGURADO_HABITACULO",
    "ASCENSOR",
    "ESCONDITE",
    "ESCALA_DESENROLLABLE",
    "GANCHO",
    "VENTANA",
    "ESCALA_AUTOMATICA",
};

// The bytes a saved point takes: three floats and the seat.
constexpr uint64_t BYTES_PUNTO = 16;

// A vector key of three numbers; false when the node lacks it or it has fewer than three.
bool LeeVector(const NodoDatos* nodo, const char* clave, Vector3D& salida)
{
    const NodoDatos* k = nodo != nullptr ? nodo->GetHijo(clave) : nullptr;
    if (k == nullptr || k->GetNumHijos() != 3) return false;
    float v[3] = {};
    k->ComoVector3(v);
    salida = {v[0], v[1], v[2]};
    return true;
}

// Whether the type needs keys that a name alone cannot give.
bool IsSinClaves(int32_t tipo)
{
    switch (tipo) {
    case APROX_SOLIDO_SIMPLE_CON_ALTURA:
    case APROX_SOLIDO_SIMPLE_ASEGURA_LLEGADA_CON_ANGULO:
    case APROX_ZODIAC:
    case APROX_PRECONFIGURADO:
    case APROX_PRECONFIGURADO_HABITACULO:
    case APROX_ASCENSOR: return false;
    default: return true;
    }
}

}  // namespace

int32_t DatosAproximacion::GetTipoPorNombre(const char* nombre)
{
    if (nombre == nullptr) return APROX_DESCONOCIDA;
    for (int32_t i = 1; i < NUM_TIPOS_APROXIMACION; ++i)
        if (std::strcmp(nombre, NOMBRES_TIPO[i]) == 0) return i;
    return APROX_DESCONOCIDA;
}

const char* DatosAproximacion::GetNombreTipo(int32_t tipo)
{
    return tipo >= 0 && tipo < NUM_TIPOS_APROXIMACION ? NOMBRES_TIPO[tipo] : NOMBRES_TIPO[0];
}

void DatosAproximacion::Reinicia()
{
    configurado = 0;
    tipo = APROX_DESCONOCIDA;
    numPuntos = 0;
    puntos.reset();
    angulo = 0;
    alturaZ = distanciaRecalculo = distanciaRecalculoCuad = 0.0f;
    posAbajo = posArriba = {};
}

void DatosAproximacion::Libera()
{
    puntos.reset();
    numPuntos = 0;
}

int32_t DatosAproximacion::Falla()
{
    configurado = 0;
    return 1;
}

int32_t DatosAproximacion::SetTipo(const char* nombre)
{
    Reinicia();
    tipo = GetTipoPorNombre(nombre);
    if (tipo == APROX_DESCONOCIDA) return 1;
    configurado = IsSinClaves(tipo) ? 1 : 0;
    return 0;
}

void DatosAproximacion::PorDefecto()
{
    Reinicia();
    tipo = APROX_SOLIDO_SIMPLE_ASEGURA_LLEGADA;
    configurado = 1;
}

int32_t DatosAproximacion::Lee(const NodoDatos* nodo)
{
    Reinicia();
    if (nodo == nullptr) return 1;
    // A longer type is refused rather than cut into another name.
    const char* nombre = "DESCONOCIDO";
    if (const NodoDatos* k = nodo->GetHijo("TIPO")) {
        nombre = k->ValorTexto();
        if (nombre == nullptr || std::strlen(nombre) > size_t(MAX_NOMBRE_TIPO_APROXIMACION)) return Falla();
    }
    if (SetTipo(nombre) != 0) return Falla();
    int32_t error = 0;
    switch (tipo) {
    case APROX_SOLIDO_SIMPLE_CON_ALTURA: error = LeeAlturaZ(nodo); break;
    case APROX_SOLIDO_SIMPLE_ASEGURA_LLEGADA_CON_ANGULO: error = LeeAngulo(nodo); break;
    case APROX_ZODIAC: error = LeePuntosConAsiento(nodo, false); break;
    case APROX_PRECONFIGURADO: error = LeePuntos(nodo); break;
    case APROX_PRECONFIGURADO_HABITACULO: error = LeePuntosConAsiento(nodo, true); break;
    case APROX_ASCENSOR: error = LeeParadasAscensor(nodo); break;
    case APROX_ESCONDITE:
        // The distance is optional here: 0 without it.
        if (nodo->GetHijo("DISTANCIA_RECALCULO") != nullptr) error = LeeDistanciaRecalculo(nodo);
        break;
    default: break;
    }
    if (error != 0) {
        Libera();
        return Falla();
    }
    configurado = 1;
    return 0;
}

int32_t DatosAproximacion::LeeAlturaZ(const NodoDatos* nodo)
{
    const NodoDatos* k = nodo != nullptr ? nodo->GetHijo("ALTURA_Z") : nullptr;
    if (k == nullptr) return 1;
    alturaZ = k->ValorFloat();
    return 0;
}

int32_t DatosAproximacion::LeeAngulo(const NodoDatos* nodo)
{
    const NodoDatos* k = nodo != nullptr ? nodo->GetHijo("ANGULO") : nullptr;
    if (k == nullptr) return 1;
    angulo = k->ComoAngulo();
    return 0;
}

int32_t DatosAproximacion::LeeDistanciaRecalculo(const NodoDatos* nodo)
{
    const NodoDatos* k = nodo != nullptr ? nodo->GetHijo("DISTANCIA_RECALCULO") : nullptr;
    if (k == nullptr) return 1;
    distanciaRecalculo = k->ValorFloat();
    distanciaRecalculoCuad = distanciaRecalculo * distanciaRecalculo;
    return 0;
}

int32_t DatosAproximacion::LeeParadasAscensor(const NodoDatos* nodo)
{
    Vector3D abajo, arriba;
    if (!LeeVector(nodo, "POS_ABAJO", abajo) || !LeeVector(nodo, "POS_ARRIBA", arriba)) return 1;
    posAbajo = abajo;
    posArriba = arriba;
    return 0;
}

int32_t DatosAproximacion::LeePuntos(const NodoDatos* nodo) { return LeeLista(nodo, false, false); }

int32_t DatosAproximacion::LeePuntosConAsiento(const NodoDatos* nodo, bool asientoObligado)
{
    return LeeLista(nodo, true, asientoObligado);
}

int32_t DatosAproximacion::LeeLista(const NodoDatos* nodo, bool conAsiento, bool asientoObligado)
{
    const NodoDatos* lista = nodo != nullptr ? nodo->GetHijo("PUNTOS") : nullptr;
    const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
    if (n <= 0) return 1;
    std::unique_ptr<PuntoAproximacion[]> nuevos(new (std::nothrow) PuntoAproximacion[size_t(n)]);
    if (nuevos == nullptr) return 1;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* p = lista->GetHijoIndice(i);
        if (p == nullptr || !LeeVector(p, "POS", nuevos[i].posicion)) return 1;
        if (!conAsiento) continue;
        const NodoDatos* asiento = p->GetHijo("ASIENTO");
        if (asiento == nullptr && asientoObligado) return 1;
        nuevos[i].asiento = asiento != nullptr ? asiento->ValorInt() : 0;
    }
    puntos = std::move(nuevos);
    numPuntos = n;
    return 0;
}

const PuntoAproximacion* DatosAproximacion::GetPunto(int32_t i) const
{
    return i >= 0 && i < numPuntos && puntos != nullptr ? &puntos[i] : nullptr;
}

int32_t DatosAproximacion::GrabaCarga(int32_t d, FlujoGrabaCarga* f)
{
    if (f == nullptr) return 1;
    if (!d) Reinicia();
    if (GrabaCargaValor(d, &configurado, f)) return 1;
    if (!configurado) return 0;
    int32_t cuenta = puntos != nullptr ? numPuntos : 0;
    uint8_t presentes = cuenta > 0 ? 1 : 0;
    if (GrabaCargaValor(d, &tipo, f) || GrabaCargaValor(d, &cuenta, f) || GrabaCargaValor(d, &presentes, f))
        return Falla();
    if (!d) {
        // The count is checked against what the record can still hold before anything is made.
        if (tipo < 0 || tipo >= NUM_TIPOS_APROXIMACION || cuenta < 0 || (cuenta > 0) != (presentes != 0) ||
            uint64_t(cuenta) * BYTES_PUNTO > f->GetRestantes())
            return Falla();
        if (cuenta > 0) {
            puntos.reset(new (std::nothrow) PuntoAproximacion[size_t(cuenta)]);
            if (puntos == nullptr) return Falla();
            numPuntos = cuenta;
        }
    }
    for (int32_t i = 0; i < cuenta; ++i)
        if (GrabaCargaVector(d, &puntos[i].posicion, f) || GrabaCargaValor(d, &puntos[i].asiento, f)) {
            Libera();
            return Falla();
        }
    if (GrabaCargaValor(d, &angulo, f) || GrabaCargaValor(d, &alturaZ, f) ||
        GrabaCargaValor(d, &distanciaRecalculo, f) || GrabaCargaValor(d, &distanciaRecalculoCuad, f) ||
        GrabaCargaVector(d, &posAbajo, f) || GrabaCargaVector(d, &posArriba, f)) {
        Libera();
        return Falla();
    }
    return 0;
}
