#include "Juego/Percepcion/Luces.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "EngineGrafico/Efectos/GELuz.h"
#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"
#include "platform/Plataforma.h"

namespace {

constexpr float PI = 3.14159265358979f;
// A scenario's own shadow when it gives none.
constexpr float ANGULO_SOMBRA_DEFECTO = 160.0f;
constexpr float ELONGACION_SOMBRA_DEFECTO = 0.5f;
// Below this height of the light above a point the light's own shadow is the longest.
constexpr float ALTURA_MINIMA_SOMBRA = 0.001f;

float Radianes(uint32_t angulo) { return UnidadesARadianes(int32_t(angulo)); }

GEEscenario3D* GraficoEscenario(int32_t escenario)
{
    Escenario* e = escenario >= 0 ? GetEscenarioGrafico(escenario) : nullptr;
    return e && e->vista ? e->vista->GetGrafico() : nullptr;
}

template <class T>
bool Contiene(CLista<T>& lista, const T valor)
{
    return valor != nullptr && lista.Contiene(valor);
}

}  // namespace

// ---- ConoLuz ----------------------------------------------------------------------------------

void ConoLuz::Calcula(float radio, float factor, uint32_t rumbo, const Vector3D& mira)
{
    b = radio;
    a = radio + radio * factor * 0.5f;
    c = std::sqrt(std::fmax(a * a - b * b, 0.0f));
    const float r = Radianes(rumbo);
    centroX = mira.x + (a - radio) * std::cos(r);
    centroY = mira.y + (a - radio) * std::sin(r);
}

void ConoLuz::Amplia(const ConoLuz& interior, float extra)
{
    centroX = interior.centroX;
    centroY = interior.centroY;
    c = interior.c;
    a = interior.a + extra;
    b = std::sqrt(std::fmax(a * a - c * c, 0.0f));
}

float ConoLuz::SumaFocalRelativa(float dx, float dy, uint32_t rumbo) const
{
    const float r = Radianes(rumbo);
    const float coseno = std::cos(r), seno = std::sin(r);
    // Turned by -rumbo: u along the major axis, v across it.
    const float u = dx * coseno + dy * seno;
    const float v = -dx * seno + dy * coseno;
    return std::sqrt((u + c) * (u + c) + v * v) + std::sqrt((u - c) * (u - c) + v * v);
}

float ConoLuz::SumaFocal(const Vector3D& punto, uint32_t rumbo) const
{
    return SumaFocalRelativa(punto.x - centroX, punto.y - centroY, rumbo);
}

bool ConoLuz::ContienePunto(const Vector3D& punto, uint32_t rumbo) const
{
    const float dx = punto.x - centroX, dy = punto.y - centroY;
    if (dx * dx + dy * dy > a * a) return false;
    return SumaFocalRelativa(dx, dy, rumbo) <= 2.0f * a;
}

// ---- Luz ----------------------------------------------------------------------------------------

Luz::Luz() = default;

Luz::~Luz()
{
    LiberaLuz3D();
    VaciaListas();
}

void Luz::Inicializa(bool conLuz3D, const char* nuevo)
{
    LiberaLuz3D();
    luz3D = nullptr;
    inicializada = encendida = geometriaValida = false;
    numEscenario = -1;
    tieneLuz3D = false;
    radio = desplazamientoCentro = 0.0f;
    posicion = puntoMira = {};
    rumbo = 0;
    conoInterior = conoExterior = {};
    std::memset(nombre, 0, sizeof nombre);
    VaciaListas();
    if (!nuevo) return;
    std::strncpy(nombre, nuevo, sizeof nombre - 1);
    tieneLuz3D = conLuz3D;
    inicializada = true;
}

bool Luz::CreaLuz3D()
{
    GEEscenario3D* grafico = GraficoEscenario(numEscenario);
    if (!grafico) return false;
    GELuz* nueva = grafico->CreaLuz();
    if (!nueva) return false;
    const float fuente[3] = {posicion.x, posicion.y, posicion.z};
    const float destino[3] = {puntoMira.x, puntoMira.y, puntoMira.z};
    if (!nueva->CreaGrafico(fuente, destino, radio)) {
        grafico->BorraLuz(nueva);
        return false;
    }
    luz3D = nueva;
    graficoLuz3D = grafico;
    return true;
}

void Luz::LiberaLuz3D()
{
    if (!luz3D) return;
    // Deleted by the graphics it was made in, which list it.
    graficoLuz3D->BorraLuz(luz3D);
    luz3D = nullptr;
    graficoLuz3D = nullptr;
}

void Luz::SetPosicion(int32_t escenario, const Vector3D& nuevaPosicion, const Vector3D& mira, float nuevoRadio)
{
    if (escenario == numEscenario) {
        SetPos(nuevaPosicion);
        SetDireccion(mira);
        SetRadio(nuevoRadio);
        return;
    }
    LiberaLuz3D();
    numEscenario = escenario;
    posicion = nuevaPosicion;
    puntoMira = mira;
    radio = nuevoRadio;
    geometriaValida = false;
    if (encendida && tieneLuz3D && CreaLuz3D()) luz3D->SetEncendida(true);
}

void Luz::SetPos(const Vector3D& nuevaPosicion)
{
    posicion = nuevaPosicion;
    geometriaValida = false;
    const float v[3] = {posicion.x, posicion.y, posicion.z};
    if (luz3D) luz3D->SetOrigen(v);
}

void Luz::SetDireccion(const Vector3D& mira)
{
    puntoMira = mira;
    geometriaValida = false;
    const float v[3] = {puntoMira.x, puntoMira.y, puntoMira.z};
    if (luz3D) luz3D->SetObjetivo(v);
}

void Luz::SetRadio(float nuevoRadio)
{
    radio = nuevoRadio;
    geometriaValida = false;
    if (luz3D) luz3D->SetAncho(radio);
}

void Luz::Enciende(bool on)
{
    encendida = on;
    if (!luz3D && tieneLuz3D) CreaLuz3D();
    if (luz3D) luz3D->SetEncendida(on);
}

void Luz::ActualizaGeometria()
{
    if (geometriaValida) return;
    rumbo = uint32_t(AnguloDeVector(puntoMira.x - posicion.x, puntoMira.y - posicion.y));
    const float fuente[3] = {posicion.x, posicion.y, posicion.z};
    const float destino[3] = {puntoMira.x, puntoMira.y, puntoMira.z};
    conoInterior.Calcula(radio, GELuz::FactorInclinacion(fuente, destino), rumbo, puntoMira);
    conoExterior.Amplia(conoInterior, BORDE_CONO_LUZ);
    desplazamientoCentro = radio - conoInterior.a;
    geometriaValida = true;
}

uint32_t Luz::GetRumbo()
{
    ActualizaGeometria();
    return rumbo;
}

const ConoLuz& Luz::GetConoInterior()
{
    ActualizaGeometria();
    return conoInterior;
}

const ConoLuz& Luz::GetConoExterior()
{
    ActualizaGeometria();
    return conoExterior;
}

float Luz::GetDesplazamientoCentro()
{
    ActualizaGeometria();
    return desplazamientoCentro;
}

bool Luz::IsPuntoIluminado(const Vector3D& punto)
{
    if (!encendida) return false;
    ActualizaGeometria();
    if (punto.z > posicion.z) return false;
    return conoInterior.ContienePunto(punto, rumbo);
}

bool Luz::IsPuntoAlcanzado(const Vector3D& punto)
{
    if (!encendida) return false;
    ActualizaGeometria();
    if (punto.z > posicion.z) return false;
    return conoExterior.ContienePunto(punto, rumbo);
}

float Luz::FraccionBorde(const Vector3D& punto)
{
    ActualizaGeometria();
    const float ancho = 2.0f * conoExterior.a - 2.0f * conoInterior.a;
    if (ancho <= 0.0f) return 1.0f;
    return (conoInterior.SumaFocal(punto, rumbo) - 2.0f * conoInterior.a) / ancho;
}

void Luz::CalculaSombra(const Vector3D& punto, float& anguloGrados, float& elongacion, bool mezcla)
{
    const float dx = punto.x - posicion.x, dy = punto.y - posicion.y;
    const float a0 = float(AnguloDeVector(dx, dy)) * 180.0f / 2147483648.0f;
    const float h = std::fmin(std::sqrt(dx * dx + dy * dy), radio);
    const float dz = posicion.z - punto.z;
    const float e0 = dz >= ALTURA_MINIMA_SOMBRA ? h / dz : ELONGACION_SOMBRA_MAXIMA;
    anguloGrados = a0;
    elongacion = e0;
    if (mezcla) {
        const float t = FraccionBorde(punto);
        float aS = ANGULO_SOMBRA_DEFECTO, eS = ELONGACION_SOMBRA_DEFECTO;
        if (const Escenario* e = numEscenario >= 0 ? GetEscenarioGrafico(numEscenario) : nullptr) {
            aS = e->anguloSombra;
            eS = e->elongSombra;
        }
        const float r0 = a0 * PI / 180.0f, rS = aS * PI / 180.0f;
        const float x = std::cos(r0) * e0 * (1.0f - t) + std::cos(rS) * eS * t;
        const float y = std::sin(r0) * e0 * (1.0f - t) + std::sin(rS) * eS * t;
        const float angulo = std::atan2(y, x);
        anguloGrados = angulo * 180.0f / PI;
        const float coseno = std::cos(angulo);
        // Along the y axis the length is |y| itself (x / cos would be 0 / 0).
        elongacion = std::fabs(coseno) > 1e-6f ? x / coseno : std::fabs(y);
    }
    if (elongacion > ELONGACION_SOMBRA_MAXIMA) elongacion = ELONGACION_SOMBRA_MAXIMA;
}

bool Luz::IsBichoIluminado(const Bicho* bicho) { return Contiene(bichosIluminados, const_cast<Bicho*>(bicho)); }

bool Luz::IsDummyIluminado(const Dummy* dummy) { return Contiene(dummiesIluminados, const_cast<Dummy*>(dummy)); }

bool Luz::IsObjetivoIluminado(const ReferenciaObjetivo& objetivo)
{
    if (objetivo.IsVacia()) return false;
    if (Dummy* dummy = objetivo.GetDummy()) return IsDummyIluminado(dummy);
    return IsBichoIluminado(objetivo.GetBicho());
}

bool Luz::AnadeIluminado(Bicho* bicho) { return bicho && bichosIluminados.Anade(bicho); }

bool Luz::AnadeIluminado(Dummy* dummy) { return dummy && dummiesIluminados.Anade(dummy); }

void Luz::VaciaListas()
{
    bichosIluminados.Vacia();
    dummiesIluminados.Vacia();
}

void Luz::Contorno(const ConoLuz& cono, Vector3D (&puntos)[PUNTOS_CONTORNO_LUZ])
{
    const float r = Radianes(rumbo);
    const float coseno = std::cos(r), seno = std::sin(r);
    for (int32_t i = 0; i < PUNTOS_CONTORNO_LUZ; ++i) {
        const float theta = float(i) * 18.0f * PI / 180.0f;
        const float u = cono.a * std::cos(theta), v = cono.b * std::sin(theta);
        puntos[i] = {cono.centroX + u * coseno - v * seno, cono.centroY + u * seno + v * coseno, puntoMira.z};
    }
}

void Luz::GetContornoInterior(Vector3D (&puntos)[PUNTOS_CONTORNO_LUZ])
{
    ActualizaGeometria();
    Contorno(conoInterior, puntos);
}

void Luz::GetContornoExterior(Vector3D (&puntos)[PUNTOS_CONTORNO_LUZ])
{
    ActualizaGeometria();
    Contorno(conoExterior, puntos);
}

namespace {

int32_t GrabaCargaCono(int32_t d, ConoLuz& c, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &c.a, f) || GrabaCargaValor(d, &c.b, f) || GrabaCargaValor(d, &c.c, f) ||
           GrabaCargaValor(d, &c.centroX, f) || GrabaCargaValor(d, &c.centroY, f);
}

}  // namespace

int32_t Luz::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        LiberaLuz3D();
        VaciaListas();
    }
    int32_t error = GrabaCargaValor(direccion, &inicializada, flujo) || GrabaCargaValor(direccion, &encendida, flujo) ||
                    GrabaCargaValor(direccion, &geometriaValida, flujo) ||
                    GrabaCargaValor(direccion, &numEscenario, flujo) ||
                    GrabaCargaValor(direccion, &tieneLuz3D, flujo) || GrabaCargaValor(direccion, &radio, flujo) ||
                    GrabaCargaValor(direccion, &desplazamientoCentro, flujo) ||
                    GrabaCargaVector(direccion, &posicion, flujo) || GrabaCargaVector(direccion, &puntoMira, flujo) ||
                    GrabaCargaValor(direccion, &rumbo, flujo) || GrabaCargaCono(direccion, conoInterior, flujo) ||
                    GrabaCargaCono(direccion, conoExterior, flujo) || GrabaCargaNombre(direccion, nombre, flujo);
    if (error) return 1;
    if (direccion == CARGA && numEscenario < -1) return 1;
    return SerializaLuz3D(direccion, flujo);
}

int32_t Luz::SerializaLuz3D(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint8_t presente = luz3D != nullptr ? 1 : 0;
    if (GrabaCargaValor(direccion, &presente, flujo) != 0) return 1;
    if (direccion == GRABA) return 0;
    if (presente > 1) return 1;
    if (presente && encendida && tieneLuz3D) {
        if (CreaLuz3D()) {
            luz3D->SetEncendida(encendida);
        } else {
            // The light works without its picture; it is said, not refused.
            char texto[96];
            std::snprintf(texto, sizeof texto, "Light \"%s\": its 3D light cannot be made again\n", nombre);
            plataforma::SalidaDepuracion(texto);
        }
    }
    return 0;
}
