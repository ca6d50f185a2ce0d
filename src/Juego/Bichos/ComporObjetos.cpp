#include "Juego/Bichos/ComporObjetos.h"

#include "Juego/Bichos/Bicho.h"
#include "data/GrabaCarga.h"

namespace {

// Padding bytes: written as zeros, read and ignored.
int32_t Relleno(int32_t direccion, uint32_t n, FlujoGrabaCarga* flujo)
{
    uint8_t ceros[4] = {};
    return n <= sizeof ceros ? GrabaCargaBytes(flujo, direccion, ceros, n) : 1;
}

template <typename... T>
int32_t Valores(int32_t direccion, FlujoGrabaCarga* flujo, T*... campos)
{
    return ((GrabaCargaValor(direccion, campos, flujo) != 0) || ...) ? 1 : 0;
}

}  // namespace

int32_t ComporConGrabacion::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        LimpiaCampos();
    }
    // A save that fails leaves the running behaviour as it was; a failed load leaves it empty.
    if (Compor::Serializa(direccion, flujo) != 0) {
        if (direccion == CARGA) {
            LimpiaCampos();
            Compor::Libera();
        }
        return 1;
    }
    if (!inicializado) {
        return 0;
    }
    if (SerializaCampos(direccion, flujo) != 0) {
        if (direccion == CARGA) {
            LimpiaCampos();
            Compor::Libera();
        }
        return 1;
    }
    if (direccion == CARGA || PublicaAlGrabar()) {
        PublicaTipo();
    }
    return 0;
}

void ComporConGrabacion::PublicaTipo()
{
    if (dueno != nullptr && GetCodigoTipo() != 0) {
        dueno->SetTipoCompor(GetCodigoTipo(), GetDatosTipo());
    }
}

int32_t ComporBotiquin::SerializaCampos(int32_t d, FlujoGrabaCarga* f) { return Valores(d, f, &dosis); }

void ComporLanzallamas::LimpiaCampos()
{
    combustible = capacidad = 0;
    anchoLlama = largoLlama = altoLlama = 0.0f;
}

int32_t ComporLanzallamas::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    return Valores(d, f, &combustible, &capacidad, &anchoLlama, &largoLlama, &altoLlama);
}

int32_t ComporLlama::SerializaCampos(int32_t d, FlujoGrabaCarga* f) { return GrabaCargaBicho(d, &portador, f); }

void ComporBazooka::LimpiaCampos()
{
    unidades = cohetes = 0;
    estado = 0;
}

int32_t ComporBazooka::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    return Valores(d, f, &unidades, &cohetes, &estado);
}

void ComporSenuelo::LimpiaCampos()
{
    disparado = sonando = 0;
    estado = sonido = 0;
    ruido = nullptr;
}

int32_t ComporSenuelo::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (Valores(d, f, &disparado, &sonando, &estado, &sonido) != 0) {
        return 1;
    }
    return GrabaCargaIndiceRuido(d, &ruido, f);
}

void ComporPisada::LimpiaCampos()
{
    autor = nullptr;
    angulo = 0.0f;
    ticksVida = reserva = 0;
    colocada = 0;
}

int32_t ComporPisada::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaPunteroBicho(d, &autor, f) != 0) {
        return 1;
    }
    return Valores(d, f, &angulo, &ticksVida, &reserva, &colocada);
}

void ComporAccesoEscala::LimpiaCampos()
{
    estado = 0;
    campos[0] = campos[1] = campos[2] = campos[3] = 0;
    poligono = nullptr;
    usuario = nullptr;
}

int32_t ComporAccesoEscala::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (Valores(d, f, &estado) != 0 || Relleno(d, 3, f) != 0 ||
        Valores(d, f, &campos[0], &campos[1], &campos[2], &campos[3]) != 0) {
        return 1;
    }
    if (GrabaCargaPunteroPoligono(d, &poligono, f) != 0) {
        return 1;
    }
    return GrabaCargaBicho(d, &usuario, f);
}

int32_t ComporLuzAlarma::SerializaCampos(int32_t d, FlujoGrabaCarga* f) { return Valores(d, f, &encendida, &pulso); }

void ComporColumnaHumo::LimpiaCampos()
{
    cantidad = duracion = tamano = radio = oscuro = 0;
    posicion = {};
    enMarcha[0] = enMarcha[1] = 0;
}

int32_t ComporColumnaHumo::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    return Valores(d, f, &cantidad, &duracion, &tamano, &radio, &oscuro, &posicion.x, &posicion.y, &posicion.z,
                   &enMarcha[0], &enMarcha[1]);
}

void ComporFogata::LimpiaCampos()
{
    enMarcha[0] = enMarcha[1] = 0;
    posicion = {};
}

int32_t ComporFogata::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    return Valores(d, f, &enMarcha[0], &enMarcha[1], &posicion.x, &posicion.y, &posicion.z);
}
