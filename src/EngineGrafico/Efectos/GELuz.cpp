#include "EngineGrafico/Efectos/GELuz.h"

#include "EngineGrafico/Efectos/GEEscenarioEfectos.h"
#include "EngineGrafico/Efectos/GEParteLuz.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"

#include <cmath>
#include <new>

float GELuz::FactorInclinacion(const float fuente[3], const float destino[3])
{
    const float dx = destino[0] - fuente[0], dy = destino[1] - fuente[1], dz = destino[2] - fuente[2];
    const float distancia = std::sqrt(dx * dx + dy * dy + dz * dz);
    return 4.0f * (1.0f + dz / (distancia + 1.0f));
}

int32_t GELuz::SetEscenario(GEEscenarioEfectos* nuevo)
{
    if (escenario != nullptr && objeto != nullptr) escenario->QuitaDeCapa(objeto);
    objeto = nullptr;
    escenario = nuevo;
    return nuevo == nullptr ? 1 : 0;
}

void GELuz::Libera()
{
    if (escenario != nullptr && objeto != nullptr) escenario->QuitaDeCapa(objeto);
    escenario = nullptr;
    objeto = nullptr;
}

GEParteLuz* GELuz::GetParte() const
{
    return objeto != nullptr ? dynamic_cast<GEParteLuz*>(objeto->GetParte(0)) : nullptr;
}

void GELuz::OrientaObjeto()
{
    for (int k = 0; k < 3; ++k) objeto->posicionReferencia[k] = objeto->posicionDibujo[k] = objetivo[k];
    const double a = std::atan2(double(objetivo[1] - origen[1]), double(objetivo[0] - origen[0]));
    objeto->angulo = static_cast<int32_t>(static_cast<int64_t>(a * 4294967296.0 / (2.0 * 3.14159265358979323846)));
}

bool GELuz::CreaGrafico(const float fuente[3], const float destino[3], float anchoLuz)
{
    if (escenario == nullptr) return false;
    if (objeto != nullptr) {
        escenario->QuitaDeCapa(objeto);
        objeto = nullptr;
    }
    GEObjetoGrafico* nuevo = escenario->CreaObjetoLuz();
    if (nuevo == nullptr) return false;
    GEParteLuz* parte = new (std::nothrow) GEParteLuz;
    if (parte == nullptr || parte->Crea(anchoLuz) || nuevo->SetNumPartes(1) != 0 || nuevo->SetParte(parte, 0) != 0) {
        delete parte;
        escenario->QuitaDeCapa(nuevo);
        return false;
    }
    objeto = nuevo;
    ancho = anchoLuz;
    for (int k = 0; k < 3; ++k) {
        origen[k] = fuente[k];
        objetivo[k] = destino[k];
    }
    OrientaObjeto();
    ActualizaForma();
    return true;
}

void GELuz::ActualizaForma()
{
    const float dx = objetivo[0] - origen[0], dy = objetivo[1] - origen[1], dz = objetivo[2] - origen[2];
    const float distancia = std::sqrt(dx * dx + dy * dy + dz * dz);
    factor = 4.0f * (1.0f - (origen[2] - objetivo[2]) / (distancia + 1.0f));
    const float w = ancho;
    GEReferenciaOrden& ref = objeto->GetReferencia();
    if (ref.SetPlano(4, nullptr) == 0) {
        Punto2D* v = ref.GetVertices();
        v[0] = {-w, -w};
        v[1] = {w + factor * w, -w};
        v[2] = {factor * w + w, w};
        v[3] = {-w, w};
        ref.SetAltura(2.0f);
    }
    if (GEParteLuz* parte = GetParte()) {
        parte->SetAncho(ancho);
        parte->SetFactor(factor);
    }
}

bool GELuz::SetOrigen(const float fuente[3])
{
    if (escenario == nullptr || objeto == nullptr) return false;
    for (int k = 0; k < 3; ++k) origen[k] = fuente[k];
    ActualizaForma();
    return true;
}

bool GELuz::SetObjetivo(const float destino[3])
{
    if (escenario == nullptr || objeto == nullptr) return false;
    const bool cambia = destino[0] != objetivo[0] || destino[1] != objetivo[1] || destino[2] != objetivo[2];
    for (int k = 0; k < 3; ++k) objetivo[k] = destino[k];
    if (cambia) OrientaObjeto();
    ActualizaForma();
    return true;
}

bool GELuz::SetAncho(float anchoLuz)
{
    if (escenario == nullptr || objeto == nullptr) return false;
    ancho = anchoLuz;
    ActualizaForma();
    return true;
}

void GELuz::SetEncendida(bool on)
{
    if (GEParteLuz* parte = GetParte()) parte->encendida = on ? 1 : 0;
}

bool GELuz::IsEncendida() const
{
    const GEParteLuz* parte = GetParte();
    return parte != nullptr && parte->encendida != 0;
}
