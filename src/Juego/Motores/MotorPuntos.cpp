// The lift's motor: configuration, trips between stops, the per-tick step and pushes. The save
// block is in MotorPuntosGraba.cpp.
#include "Juego/Motores/MotorPuntos.h"

#include <cmath>
#include <cstring>
#include <new>

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Motores/ChoqueEnPaso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/ConsultasVolumen.h"
#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"

namespace {

constexpr int32_t CAPACIDAD_PUNTOS = 8;
constexpr int32_t CRECIMIENTO_PUNTOS = 4;
constexpr float LIMITE_ALTURA = 1e8f;
// The ease near a trip's ends: the share of the speed at the stop, and what each unit of height
// still to go adds, so that 100 units away the cabin goes at full speed.
constexpr float EASE_MINIMO = 0.03f;
constexpr float EASE_POR_UNIDAD = 0.009699321f;
constexpr float ALTURA_EASE = 100.0f;

bool AceptaTodo(const PoligonoMapa*, const void*) { return true; }

// Degrees to a binary angle: truncated toward zero, wrapped to 32 bits.
uint32_t GradosABinario(float grados)
{
    const double unidades = std::trunc(static_cast<double>(grados) * (4294967296.0 / 360.0));
    if (!(std::fabs(unidades) < 9.0e18)) return 0;
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(unidades)));
}

// A name of at most 31 characters for a 32-byte field; an over-long one is refused.
bool LeeNombre32(const NodoDatos* nodo, const char* clave, const char* porDefecto, char nombre[32])
{
    const NodoDatos* hijo = nodo->GetHijo(clave);
    const char* texto = hijo != nullptr ? hijo->ValorTexto() : nullptr;
    if (texto == nullptr) texto = porDefecto;
    if (std::strlen(texto) >= 32) return false;
    std::memset(nombre, 0, 32);
    std::strcpy(nombre, texto);
    return true;
}

Vector3D LeeVector(const NodoDatos* nodo, const char* clave)
{
    float v[3];
    nodo->GetVector3(clave, v, 0.0f, 0.0f, 0.0f);
    return Vector3D{v[0], v[1], v[2]};
}

// A push's component combined with the step's.
float Combina(float paso, float empuje)
{
    const bool a = paso > 0.0f, b = empuje > 0.0f;
    if (a != b) return paso + empuje;
    if (a) return paso > empuje ? paso : empuje;
    return paso < empuje ? paso : empuje;
}

Vector3D Resta(const Vector3D& a, const Vector3D& b) { return Vector3D{a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector3D Suma(const Vector3D& a, const Vector3D& b) { return Vector3D{a.x + b.x, a.y + b.y, a.z + b.z}; }

int32_t Redondea(float indice) { return static_cast<int32_t>(std::floor(indice + 0.5f)); }

}  // namespace

MotorPuntos::MotorPuntos() { puntos.Inicializa(CAPACIDAD_PUNTOS, CRECIMIENTO_PUNTOS); }

MotorPuntos::~MotorPuntos() { LiberaPuntos(); }

void MotorPuntos::LiberaPuntos()
{
    delete[] puntosSimples;
    puntosSimples = nullptr;
    numPuntosSimples = 0;
    for (int32_t i = 0; i < puntos.GetCuenta(); ++i) delete puntos[i];
    puntos.Trunca(0);
}

int32_t MotorPuntos::Libera()
{
    LiberaPuntos();
    return Motor::Libera();
}

void MotorPuntos::Resetea()
{
    subestado = PUNTOS_PARADO;
    sinPruebaEscenario = 0;
    desplazamiento = Desplazamiento();
    desplazamientoAnterior = Desplazamiento();
    velocidadVector = Punto2D();
    indiceActual = 0.0f;
    velocidadMax = velocidad = aceleracion = pasoVertical = 0.0f;
    std::memset(juegoAnimaciones, 0, sizeof(juegoAnimaciones));
    zBias = 0;
    vectorEmpuje = Punto2D();
    numEmpujes = 0;
    indiceObjetivo = indiceSiguiente = indiceInicio = 0;
    factorVolumen = 1.0f;
    escenarioInicial = -1;
    movidoEsteTick = 0;
    modoInterEscenario = 0;
}

// ---- Configuration ----------------------------------------------------------------------------

int32_t MotorPuntos::Configura(const NodoDatos* nodo, Bicho* dueno)
{
    Libera();
    Resetea();
    const int32_t base = Motor::Configura(nodo, dueno);
    if (base != 0) {
        Libera();
        return base;
    }
    tolerancia1 = tolerancia2 = LIMITE_ALTURA;
    if (nodo == nullptr) return 1;
    velocidadMax = nodo->GetFloat("VELMAX", 7.0f);
    aceleracion = nodo->GetFloat("ACEL", 0.1f);
    char nombre[32];
    if (!LeeNombre32(nodo, "ESC", "Unknown", nombre)) return 1;
    escenarioInicial = GetNumEscenarioMundo(nombre);
    if (escenarioInicial < 0) return 1;
    const NodoDatos* lista = nodo->GetHijo("PUNTOS_INTERESCENARIO");
    if (lista == nullptr || lista->GetNumHijos() <= 0) return 1;
    modoInterEscenario = 1;
    indiceActual = 0.0f;
    if (LeePuntos(lista) != 0) {
        LiberaPuntos();
        return 1;
    }
    const int32_t ultimo = puntos.GetCuenta() - 1;
    int32_t escenario = escenarioInicial;
    int32_t ausente = 1;
    int32_t inicial = nodo->GetEntero("PUNTOINICIAL", &ausente, 0);
    if (!ausente) {
        // A negative start counts as the first stop, one beyond the list as the last.
        inicial = inicial < 0 ? 0 : (inicial > ultimo ? ultimo : inicial);
        escenario = puntos[inicial]->escenario;
    } else {
        inicial = 0;
    }
    indiceActual = static_cast<float>(inicial);
    const PuntoInterEscenario& p = *puntos[inicial];
    bicho->SetVisible(p.visible);
    bicho->SetPosicion(p.posicion, GetPoligonoBajoPuntoMundo(escenario, p.posicion), p.angulo);
    bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    velocidad = 0.0f;
    bicho->SetEstadoFisico(FST_ANDANDO);
    subestado = PUNTOS_PARADO;
    colisionActiva = MOTOR_TIPO_PUNTOS;
    filtroPoligono = AceptaTodo;
    return 0;
}

int32_t MotorPuntos::LeePuntos(const NodoDatos* lista)
{
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        const NodoDatos* n = lista->GetHijoIndice(i);
        if (n == nullptr) return 1;
        char escena[32];
        char animaciones[32];
        // A stop outside every scenario would have no floor to stand on: refused.
        if (!LeeNombre32(n, "ESC", "Unknown", escena)) return 1;
        const int32_t escenario = GetNumEscenarioMundo(escena);
        if (escenario < 0) return 1;
        if (!LeeNombre32(n, "ABI", "Unknown", animaciones) || !IsNombreDatosSeguro(animaciones)) return 1;
        const bool dePaso = n->GetBool("ES_DE_PASO", true);
        const Vector3D acceso = dePaso ? Vector3D() : LeeVector(n, "XYZ_ACCESO");
        const uint32_t anguloAcceso = dePaso ? 0 : GradosABinario(n->GetFloat("ANGULO_ACCESO", 0.0f));
        const int32_t previo = puntos.GetCuenta() - 1;
        const bool transicion = previo >= 0 && puntos[previo]->escenario != escenario;
        if (transicion) puntos[previo]->transicion = 1;
        if (AnadePunto(LeeVector(n, "XYZ"), GradosABinario(n->GetFloat("ANG", 0.0f)), escenario, acceso, anguloAcceso,
                       dePaso, transicion, n->GetBool("VISIBLE_HASTA_SIGUIENTE_NODO_ASCENDENTE", true), animaciones,
                       n->GetInt("ZBIAS", 0), n->GetFloat("FACTOR_VOL", 1.0f)) < 0)
            return 1;
    }
    return 0;
}

const PuntoInterEscenario* MotorPuntos::GetPunto(int32_t indice) const
{
    return indice >= 0 && indice < puntos.GetCuenta() ? puntos[indice] : nullptr;
}

int32_t MotorPuntos::AnadePunto(const Vector3D& posicion, uint32_t angulo, int32_t escenario,
                                const Vector3D& posicionAcceso, uint32_t anguloAcceso, bool dePaso, bool transicion,
                                bool visible, const char* nombre, int32_t bias, float factor)
{
    auto* p = new (std::nothrow) PuntoInterEscenario;
    if (p == nullptr) return -1;
    p->posicion = posicion;
    p->angulo = angulo;
    p->escenario = escenario;
    p->transicion = transicion ? 1 : 0;
    p->dePaso = dePaso ? 1 : 0;
    p->posicionAcceso = posicionAcceso;
    p->anguloAcceso = anguloAcceso;
    if (nombre != nullptr) std::strncpy(p->juegoAnimaciones, nombre, sizeof(p->juegoAnimaciones) - 1);
    p->zBias = bias;
    p->factorVolumen = factor;
    p->visible = visible ? 1 : 0;
    const int32_t i = puntos.Anade(1);
    if (i < 0) {
        delete p;
        return -1;
    }
    puntos[i] = p;
    return puntos.GetCuenta();
}

// ---- Requests ---------------------------------------------------------------------------------

void MotorPuntos::EntraSubestado(int32_t nuevo)
{
    subestado = nuevo;
    switch (nuevo) {
    case PUNTOS_PARADO:
    case PUNTOS_BLOQUEADO:
        SetVelocidad(0.0f);
        velocidadVector = Punto2D();
        desplazamiento.dx = desplazamiento.dy = 0.0f;
        flags &= ~PUNTOS_EN_MOVIMIENTO;
        if (nuevo == PUNTOS_BLOQUEADO) estado = MOV_BLOQUEADO;
        break;
    case PUNTOS_RETENIDO: flags &= ~PUNTOS_EN_MOVIMIENTO; break;
    default: flags |= PUNTOS_EN_MOVIMIENTO; break;
    }
}

void MotorPuntos::SetVelocidad(float valor)
{
    if (subestado == PUNTOS_RETENIDO) return;
    velocidad = valor > velocidadMax ? velocidadMax : (valor < -velocidadMax ? -velocidadMax : valor);
}

void MotorPuntos::Para()
{
    if (subestado == PUNTOS_RETENIDO) return;
    EntraSubestado(PUNTOS_PARADO);
    estado = MOV_TERMINADO;
}

void MotorPuntos::Inmoviliza()
{
    if (flags & PUNTOS_INMOVILIZADO) return;
    flags |= PUNTOS_INMOVILIZADO;
    EntraSubestado(PUNTOS_RETENIDO);
    estado = MOV_TERMINADO;
}

void MotorPuntos::IrAPuntoDeRuta(int32_t indice)
{
    if (subestado == PUNTOS_RETENIDO) return;
    const int32_t actual = Redondea(indiceActual);
    if (indice < 0 || indice >= puntos.GetCuenta()) {
        EntraSubestado(PUNTOS_BLOQUEADO);
        return;
    }
    if (indice == actual) {
        EntraSubestado(PUNTOS_PARADO);
        estado = MOV_TERMINADO;
        return;
    }
    if (subestado == PUNTOS_VIAJANDO) return;
    indiceInicio = actual;
    indiceObjetivo = indice;
    indiceSiguiente = indice > actual ? actual + 1 : actual - 1;
    EntraSubestado(PUNTOS_VIAJANDO);
    // A caller polling the word must not read the last trip's "arrived" as this one's.
    estado = MOV_EN_CURSO;
}

float MotorPuntos::GetModuloVelocidad()
{
    return std::sqrt(velocidadVector.x * velocidadVector.x + velocidadVector.y * velocidadVector.y);
}

Punto2D* MotorPuntos::GetVelocidadVector(Punto2D* salida)
{
    const float h = bicho != nullptr ? UnidadesARadianes(static_cast<int32_t>(bicho->GetAngulo())) : 0.0f;
    *salida = Punto2D{velocidad * std::cos(h), velocidad * std::sin(h)};
    return salida;
}

void MotorPuntos::Empuja(const Empuje* empuje)
{
    if (empuje == nullptr || bicho == nullptr) return;
    ++numEmpujes;
    const float h = UnidadesARadianes(static_cast<int32_t>(bicho->GetAngulo()));
    const float ax = std::cos(h), ay = std::sin(h);
    const float e = ax * empuje->dx + ay * empuje->dy;
    const float q = empuje->dx * empuje->dx + empuje->dy * empuje->dy;
    const float f = e != 0.0f && q * 3.4028235e38f > std::fabs(e) ? e / q : 0.0f;
    if (std::fabs(f) > 0.09f) {
        vectorEmpuje.x += ax / f;
        vectorEmpuje.y += ay / f;
    }
    EntraSubestado(PUNTOS_EMPUJADO);
}

void MotorPuntos::ReiniciaEmpujes()
{
    vectorEmpuje = Punto2D();
    numEmpujes = 0;
}

// ---- Graphics ---------------------------------------------------------------------------------

void MotorPuntos::AplicaGraficosPunto(const PuntoInterEscenario& p)
{
    if (std::strncmp(p.juegoAnimaciones, juegoAnimaciones, sizeof(juegoAnimaciones)) != 0) {
        std::memcpy(juegoAnimaciones, p.juegoAnimaciones, sizeof(juegoAnimaciones));
        bicho->CambiaJuegoAnimaciones(juegoAnimaciones);
        if (Animador* a = bicho->GetAnimador(); a != nullptr && factorVolumen != 0.0f)
            a->EscalaVolumen(p.factorVolumen / factorVolumen);
        factorVolumen = p.factorVolumen;
    }
    if (p.zBias != zBias) {
        zBias = p.zBias;
        if (Animador* a = bicho->GetAnimador()) a->SetZBias(zBias);
    }
}

void MotorPuntos::ReaplicaGraficos()
{
    if (bicho != nullptr && bicho->GetAnimador() != nullptr) bicho->GetAnimador()->SetZBias(zBias);
}

void MotorPuntos::Recoloca()
{
    if (!configurado || bicho == nullptr) return;
    const PuntoInterEscenario* p = GetPunto(Redondea(indiceActual));
    desplazamiento.angulo = bicho->GetAngulo();
    desplazamiento.destino = bicho->GetPosicion();
    desplazamiento.poligono = bicho->GetPoligono();
    desplazamiento.dx = desplazamiento.dy = 0.0f;
    desplazamientoAnterior = desplazamiento;
    if (p == nullptr) return;
    std::memcpy(juegoAnimaciones, p->juegoAnimaciones, sizeof(juegoAnimaciones));
    bicho->CambiaJuegoAnimaciones(juegoAnimaciones);
    // The volume is scaled from what it holds now to the stop's own scale.
    Animador* a = bicho->GetAnimador();
    if (a != nullptr && factorVolumen != 0.0f && p->factorVolumen != factorVolumen)
        a->EscalaVolumen(p->factorVolumen / factorVolumen);
    factorVolumen = p->factorVolumen;
    zBias = p->zBias;
    if (a != nullptr) a->SetZBias(zBias);
    bicho->SetPosicion(p->posicion, GetPoligonoBajoPuntoMundo(p->escenario, p->posicion), p->angulo);
}

// ---- The tick ----------------------------------------------------------------------------------

PoligonoMapa* MotorPuntos::PoligonoEn(int32_t escenario, const Vector3D& punto)
{
    PoligonoMapa* p = GetPoligonoBajoPuntoMundo(escenario, punto);
    return p != nullptr ? p : GetPoligonoEncimaMundo(escenario, punto);
}

int32_t MotorPuntos::InicioTick()
{
    movidoEsteTick = 0;
    bool seguir = (flags & PUNTOS_EN_MOVIMIENTO) != 0;
    if (!seguir && numEmpujes > 0) {
        EntraSubestado(PUNTOS_EMPUJADO);
        seguir = (flags & PUNTOS_EN_MOVIMIENTO) != 0;
    }
    if (seguir && bicho != nullptr) {
        desplazamientoAnterior = desplazamiento;
        CalculaDesplazamiento();
        AvanzaPasadaColision();
        const bool aceptado =
            (IsDestinoValido(&desplazamiento) && !RespondeAColision(&desplazamiento)) ||
            (!sinPruebaEscenario && CompruebaPasoEscenario(&desplazamiento) && !RespondeAColision(&desplazamiento));
        if (!aceptado) {
            if (subestado != PUNTOS_VIAJANDO) EntraSubestado(PUNTOS_BLOQUEADO);
        } else {
            movidoEsteTick = 1;
            sinPruebaEscenario = 0;
            const PuntoInterEscenario* objetivo = GetPunto(indiceObjetivo);
            if (subestado == PUNTOS_VIAJANDO && objetivo != nullptr) {
                const Vector3D d = Resta(desplazamiento.destino, objetivo->posicion);
                if (d.x * d.x + d.y * d.y + d.z * d.z < 4.0f) {
                    indiceActual = static_cast<float>(indiceObjetivo);
                    if (HayGeometriaMundo(objetivo->escenario))
                        bicho->SetPosicion(objetivo->posicion, PoligonoEn(objetivo->escenario, objetivo->posicion),
                                           objetivo->angulo);
                    EntraSubestado(PUNTOS_PARADO);
                    estado = MOV_TERMINADO;
                } else {
                    AplicaDesplazamiento(&desplazamiento);
                }
            }
        }
    }
    ReiniciaEmpujes();
    return Motor::InicioTick();
}

void MotorPuntos::CalculaDesplazamiento()
{
    if (subestado != PUNTOS_VIAJANDO || bicho == nullptr) return;
    const int32_t n = Redondea(indiceActual);
    const PuntoInterEscenario* h = GetPunto(n);
    const bool arriba = indiceObjetivo >= n;
    const PuntoInterEscenario* p = GetPunto(arriba ? n + 1 : n - 1);
    const PuntoInterEscenario* s = GetPunto(indiceInicio);
    if (h == nullptr || p == nullptr || s == nullptr) return;
    AplicaGraficosPunto(*h);
    SetVelocidad(arriba ? VELOCIDAD_PUNTOS : -VELOCIDAD_PUNTOS);
    desplazamiento.angulo = h->angulo;
    bicho->SetAngulo(h->angulo);
    bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);

    const Vector3D posicion = bicho->GetPosicion();
    const float z = posicion.z;
    float g = 1.0f;
    if (std::abs(indiceObjetivo - n) <= 1.999f && std::fabs(p->posicion.z - z) <= ALTURA_EASE)
        g = EASE_MINIMO + EASE_POR_UNIDAD * std::fabs(p->posicion.z - z);
    else if (std::abs(indiceInicio - n) <= 1.999f && std::fabs(s->posicion.z - z) <= ALTURA_EASE)
        g = EASE_MINIMO + EASE_POR_UNIDAD * std::fabs(s->posicion.z - z);

    const Vector3D d = Resta(p->posicion, posicion);
    const float largo = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    Vector3D paso;
    if (largo > 0.0f) {
        const float k = std::fabs(velocidad) / largo * g;
        paso = Vector3D{d.x * k, d.y * k, d.z * k};
    }
    if (numEmpujes > 0) {
        paso.x = Combina(paso.x, vectorEmpuje.x);
        paso.y = Combina(paso.y, vectorEmpuje.y);
    }
    desplazamiento.dx = paso.x;
    desplazamiento.dy = paso.y;
    pasoVertical = paso.z;
    desplazamiento.destino = Suma(posicion, paso);
    desplazamiento.poligono = nullptr;

    PoligonoMapa* recordado = nullptr;
    const bool cruza = h->transicion && p->transicion && h->escenario != p->escenario;
    const int32_t escenarioActual = GetIndiceEscenarioPoligono(bicho->GetPoligono());
    const bool alcanzado = escenarioActual == p->escenario && (arriba ? desplazamiento.destino.z >= p->posicion.z
                                                                      : desplazamiento.destino.z <= p->posicion.z);
    if (cruza || alcanzado) {
        desplazamiento.destino = p->posicion;
        indiceActual = static_cast<float>(arriba ? n + 1 : n - 1);
        PoligonoMapa* suelo = PoligonoEn(p->escenario, p->posicion);
        if (p->transicion) {
            bicho->SetPosicion(p->posicion, suelo, p->angulo);
        } else {
            recordado = suelo;
        }
    }
    PoligonoMapa* pista = recordado != nullptr ? recordado : bicho->GetPoligono();
    GeometriaEscenario* g2 = bicho->GetPoligono() != nullptr ? bicho->GetPoligono()->geometria : nullptr;
    desplazamiento.poligono =
        g2 != nullptr ? g2->GetPoligonoDestino(bicho->GetPosicion(), desplazamiento.destino, pista) : nullptr;

    const PuntoInterEscenario* actual = GetPunto(Redondea(indiceActual));
    if (actual != nullptr) {
        AplicaGraficosPunto(*actual);
        bicho->SetVisible(actual->visible);
    }
}

void MotorPuntos::AplicaDesplazamiento(Desplazamiento* paso)
{
    if (paso == nullptr || bicho == nullptr) return;
    velocidadVector = Punto2D{paso->dx, paso->dy};
    bicho->SetPosicion(paso->destino, paso->poligono, bicho->GetAngulo());
}

// ---- Collisions and scene checks ----------------------------------------------------------------

bool MotorPuntos::ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                                     uint32_t anguloOtro)
{
    return ChocaEnPaso(bicho, paso, otro, posicionOtro, anguloOtro);
}

bool MotorPuntos::ColisionaConBicho(Desplazamiento* paso, Bicho* otro)
{
    return ChocaEnPasoConBicho(bicho, paso, otro);
}

bool MotorPuntos::IsCaminoLibre(void* nodo)
{
    const auto* otro = static_cast<const Desplazamiento*>(nodo);
    PoligonoMapa* desde = desplazamiento.poligono;
    if (otro == nullptr || desde == nullptr || otro->poligono == nullptr || desde->geometria == nullptr) return false;
    return desde->geometria->IsCaminoLibre(desde->centro, otro->poligono->centro, desde, LIMITE_ALTURA, LIMITE_ALTURA,
                                           nullptr, nullptr, nullptr);
}

bool MotorPuntos::CompruebaVolumenEnDestino(VolumenColision* volumen, const Vector3D* posicion, PoligonoMapa* poligono,
                                            uint32_t rumbo)
{
    if (volumen == nullptr || posicion == nullptr) return false;
    return CompruebaPoligonosBajoVolumen(*volumen, *posicion, poligono, static_cast<int32_t>(rumbo), AceptaTodo, this,
                                         LIMITE_ALTURA, false);
}
