#include "Juego/Armas/ObjetoAnimado.h"

#include "data/NodoDatos.h"

#include <cstring>

ObjetoAnimado::~ObjetoAnimado()
{
    if (activo) instancia.Libera();
}

uint32_t ObjetoAnimado::AnguloDeGrados(int32_t grados)
{
    // Whole turns wrap, as the 32-bit binary angle does.
    return uint32_t(int64_t(double(grados) * (4294967296.0 / 360.0)));
}

int32_t ObjetoAnimado::ModoSombra(const char* texto)
{
    if (texto == nullptr) return kSombraPropia;
    if (std::strcmp(texto, "SINSOMBRA") == 0) return kSinSombra;
    if (std::strcmp(texto, "SEPARADA") == 0) return kSombraSeparada;
    return kSombraPropia;
}

void ObjetoAnimado::Libera()
{
    if (activo) instancia.Libera();
    activo = 0;
}

void ObjetoAnimado::Actualiza() { instancia.Actualiza(); }

int32_t ObjetoAnimado::Monta(const char* fichero, const char* secuencia, int32_t escenario, const Vector3D& posicion,
                             uint32_t angulo, int32_t modoSombra, float radio, float altura, float frameInicial)
{
    if (instancia.Crea(escenario, fichero, nullptr, modoSombra, 0) != 0) {
        activo = 0;
        return 1;
    }
    instancia.SetCilindroOrden(radio, altura);
    instancia.SetPosicion(posicion);
    instancia.SetAngulo(angulo);
    instancia.SetAnimacion(secuencia);
    instancia.SetTiempoAnimacion(frameInicial);
    if (modoSombra == kSombraSeparada) instancia.SetPosicionSombra(posicion);
    activo = 1;
    return 0;
}

int32_t ObjetoAnimado::Lee(const NodoDatos* nodo)
{
    Libera();
    activo = 1;
    if (nodo == nullptr) {
        activo = 0;
        return 1;
    }
    float xyz[3] = {0.0f, 0.0f, 0.0f};
    nodo->GetVector3("XYZ", xyz, 0.0f, 0.0f, 0.0f);
    const uint32_t angulo = AnguloDeGrados(nodo->GetInt("ANG", 0));
    char fichero[kTamFichero] = {};
    char secuencia[kTamSecuencia] = {};
    char sombra[kTamSombra] = {};
    nodo->GetCadena("ABI", fichero, int32_t(kTamFichero), "");
    nodo->GetCadena("SECUENCIA", secuencia, int32_t(kTamSecuencia), "");
    nodo->GetCadena("SOMBRA", sombra, int32_t(kTamSombra), "");
    const float frameInicial = nodo->GetFloat("FRAMEINICIAL", 0.0f);
    const int32_t altura = nodo->GetInt("ALTURA", 0);
    const int32_t radio = nodo->GetInt("RADIO", 0);
    const int32_t escenario = nodo->GetInt("ESC", 0);
    return Monta(fichero, secuencia, escenario, Vector3D{xyz[0], xyz[1], xyz[2]}, angulo, ModoSombra(sombra),
                 float(radio), float(altura), frameInicial);
}

int32_t ObjetoAnimado::Crea(const char* fichero, const char* secuencia, int32_t escenario, const Vector3D& posicion,
                            uint32_t angulo, int32_t modoSombra, float radio, float altura, float frameInicial)
{
    instancia.Libera();
    return Monta(fichero, secuencia, escenario, posicion, angulo, modoSombra, radio, altura, frameInicial);
}
