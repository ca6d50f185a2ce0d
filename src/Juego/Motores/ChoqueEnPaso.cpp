#include "Juego/Motores/ChoqueEnPaso.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/CortesVolumen.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/Motor.h"

bool ChocaEnPaso(Bicho* bicho, const Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                 uint32_t anguloOtro)
{
    if (paso == nullptr || bicho == nullptr || otro == nullptr || posicionOtro == nullptr) return false;
    VolumenColision* mio = bicho->GetVolumenColision();
    VolumenColision* suyo = otro->GetVolumenColision();
    const PoligonoMapa* pm = bicho->GetPoligono();
    const PoligonoMapa* ps = otro->GetPoligono();
    if (mio == nullptr || suyo == nullptr || pm == nullptr || ps == nullptr || pm->geometria != ps->geometria)
        return false;
    return ChocanVolumenes(*mio, paso->destino, static_cast<int32_t>(paso->angulo), *suyo, *posicionOtro,
                           static_cast<int32_t>(anguloOtro));
}

bool ChocaEnPasoConBicho(Bicho* bicho, const Desplazamiento* paso, Bicho* otro)
{
    if (otro == nullptr) return false;
    const Vector3D posicion = otro->GetPosicion();
    return ChocaEnPaso(bicho, paso, otro, &posicion, otro->GetAngulo());
}

bool PasoEnVolumenDe(Bicho* bicho, const Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                     uint32_t anguloOtro, bool soloRangoMenor)
{
    if (paso == nullptr || otro == nullptr || posicionOtro == nullptr || bicho == nullptr) return false;
    VolumenColision* suyo = otro->GetVolumenColision();
    const PoligonoMapa* suelo = bicho->GetPoligono();
    const PoligonoMapa* sueloOtro = otro->GetPoligono();
    if (suyo == nullptr || sueloOtro == nullptr || suelo == nullptr || suelo->geometria != sueloOtro->geometria)
        return false;
    if (soloRangoMenor &&
        static_cast<uint32_t>(otro->GetTipoColision()) >= static_cast<uint32_t>(bicho->GetTipoColision()))
        return false;
    if (!IsPuntoEnVolumen(paso->destino, *suyo, *posicionOtro, static_cast<int32_t>(anguloOtro))) return false;
    const VolumenColision* mio = bicho->GetVolumenColision();
    const float alturaMia = mio != nullptr ? mio->GetAltura() : 0.0f;
    return posicionOtro->z + suyo->GetAltura() >= paso->destino.z && paso->destino.z + alturaMia >= posicionOtro->z;
}
