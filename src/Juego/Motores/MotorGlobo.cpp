// The balloon motor: the object motor's turn with the balloon's own blocking, floors and height
// over special floors. Its save block is the object motor's.
#include "Juego/Motores/MotorGlobo.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/ChoqueEnPaso.h"
#include "base/CListaProtegida.h"

namespace {

// One degree in binary units, rounded down: a turn asked within it is done at once.
constexpr uint32_t UN_GRADO = 11930463u;

}  // namespace

MotorGlobo::MotorGlobo() { margenGiroInmediato = UN_GRADO; }

MotorGlobo::~MotorGlobo() = default;

int32_t MotorGlobo::Configura(const NodoDatos* nodo, Bicho* dueno)
{
    if (MotorObjeto::Configura(nodo, dueno) != 0) return 1;
    colisionActiva = MOTOR_TIPO_GLOBO;
    filtroPoligono = nullptr;
    return 0;
}

int32_t MotorGlobo::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    const int32_t r = MotorObjeto::Serializa(guardando, flujo);
    if (!guardando) filtroPoligono = nullptr;
    return r;
}

bool MotorGlobo::ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                                    uint32_t anguloOtro)
{
    return PasoEnVolumenDe(bicho, paso, otro, posicionOtro, anguloOtro, false);
}

bool MotorGlobo::RespondeAColision(Desplazamiento* paso)
{
    CListaProtegida<Bicho*>* choc = GetListaChocMundoEnCurso();
    if (choc == nullptr || bicho == nullptr) return false;
    CIteradorListaProtegida<Bicho*> it;
    for (it.Inicia(choc, true); !it.iterador.IsFinal(); it.iterador.Avanza()) {
        Bicho* otro = it.iterador.Actual();
        const Motor* suyo = otro != nullptr ? otro->GetMotor() : nullptr;
        if (otro == bicho || suyo == nullptr || suyo->GetColisionActiva() == MOTOR_SIN_COLISION) continue;
        if (ColisionaConBicho(paso, otro)) return true;
    }
    return false;
}

bool MotorGlobo::IsSobrePoligonoEspecial()
{
    const PoligonoMapa* p = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    if (p == nullptr || (p->flags & (POLIGONO_SOMBRA | POLIGONO_FUERA_MAPA)) == 0) return false;
    const Vector3D& donde = bicho->GetPosicion();
    return p->GetAlturaEn(donde.x, donde.y) + GLOBO_ALTURA_SOBRE_ESPECIAL > donde.z;
}

bool MotorGlobo::IsDestinoValido(Desplazamiento* paso)
{
    const PoligonoMapa* p = paso != nullptr ? paso->poligono : nullptr;
    return p != nullptr && p->IsTransitable() &&
           (p->flags & (POLIGONO_INTRANSITABLE_VEHICULOS | POLIGONO_PROX_INTRANSITABLE)) == 0;
}
