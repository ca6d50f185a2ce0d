#include "Main/Input/DispositivoInputJoystick.h"

#include "Main/Input/Joystick.h"
#include "data/GestorFicherosDatos.h"

namespace {

constexpr const char* kFicheroRangos = "DATA\\INTERFAZ\\MAPEADOINPUT.MSB";
constexpr int32_t kBitsPov[4] = {1, 4, 2, 8};  // up, down, right, left: the order of the codes
constexpr int32_t kBitsEje[2] = {1, 4};  // low end, high end

int32_t MascaraPuntoVista(uint32_t centesimas)
{
    switch (centesimas) {
    case 0: return 1;
    case 4500: return 3;
    case 9000: return 2;
    case 13500: return 6;
    case 18000: return 4;
    case 22500: return 12;
    case 27000: return 8;
    case 31500: return 9;
    default: return 0;
    }
}

int32_t Direccion(int32_t escalado) { return (escalado < 0x3FFF ? 1 : 0) | (escalado > 0xBFFF ? 4 : 0); }

}  // namespace

int32_t DispositivoInputJoystick::Inicializa()
{
    LeeRangos();
    anteriorValido = false;
    actual = EstadoDispositivo{};
    preparado = true;
    return 0;
}

// A missing file or section, or an empty range, keeps the platform's own range, so an axis never
// scales by a zero or negative span.
void DispositivoInputJoystick::LeeRangos()
{
    SetRangos(MINIMO_DEFECTO, CENTRO_DEFECTO, MAXIMO_DEFECTO);
    if (g_GestorFicherosDatos == nullptr) return;
    FicheroDatos* fichero = g_GestorFicherosDatos->Carga(kFicheroRangos, nullptr);
    if (fichero == nullptr) return;
    const NodoDatos* raiz = fichero->GetRaiz();
    const NodoDatos* rangos = raiz != nullptr ? raiz->GetHijo("RANGOS_JOYSTICK") : nullptr;
    if (rangos != nullptr && rangos->GetNumHijos() >= 3)
        SetRangos(rangos->GetHijoIndice(0)->ValorInt(), rangos->GetHijoIndice(1)->ValorInt(),
                  rangos->GetHijoIndice(2)->ValorInt());
    g_GestorFicherosDatos->LiberaFichero(fichero);
}

void DispositivoInputJoystick::SetRangos(int32_t min, int32_t cen, int32_t max)
{
    if (min >= max) {
        min = MINIMO_DEFECTO;
        cen = CENTRO_DEFECTO;
        max = MAXIMO_DEFECTO;
    }
    minimo = min;
    centro = cen;
    maximo = max;
}

void DispositivoInputJoystick::ConvierteEstado(const EstadoJoystickCrudo& crudo, int32_t min, int32_t max,
                                               EstadoDispositivo& e)
{
    e = EstadoDispositivo{};
    for (int i = 0; i < 32; ++i) e.botones[i] = crudo.botones[i] != 0 ? 1 : 0;
    for (int i = 0; i < 4; ++i) e.puntosVista[i] = MascaraPuntoVista(crudo.puntosVista[i]);
    const int32_t crudos[8] = {crudo.ejes[0], crudo.ejes[1], crudo.ejes[2],         crudo.ejes[3],
                               crudo.ejes[4], crudo.ejes[5], crudo.deslizadores[0], crudo.deslizadores[1]};
    const double tramo = static_cast<double>(max) - static_cast<double>(min);
    for (int i = 0; i < 8; ++i) {
        double valor = 0.0;
        if (tramo > 0.0) valor = (static_cast<double>(crudos[i]) - min) / tramo * 65535.0;
        if (valor < 0.0) valor = 0.0;
        if (valor > 65535.0) valor = 65535.0;
        e.ejes[i] = static_cast<int32_t>(valor);
    }
    for (int i = 0; i < 6; ++i) e.direccionesEjes[i] = Direccion(e.ejes[i]);
    for (int i = 0; i < 2; ++i) e.direccionesDeslizadores[i] = Direccion(e.ejes[6 + i]);
}

int32_t DispositivoInputJoystick::LeeEstado(EstadoDispositivo& estado)
{
    if (joystick == nullptr || !joystick->HayJoystick()) return 1;
    EstadoJoystickCrudo crudo;
    if (joystick->LeeJoystick(crudo) != 0) return 1;
    ConvierteEstado(crudo, minimo, maximo, estado);
    return 0;
}

bool DispositivoInputJoystick::IsCodigoPulsado(const EstadoDispositivo& e, int32_t codigo)
{
    if (codigo < CODIGO_BOTON_0 || codigo > CODIGO_ULTIMO) return false;
    if (codigo < CODIGO_POV_0) return e.botones[codigo - CODIGO_BOTON_0] != 0;
    if (codigo < CODIGO_EJE_0) {
        const int32_t n = codigo - CODIGO_POV_0;
        return (e.puntosVista[n / 4] & kBitsPov[n % 4]) != 0;
    }
    if (codigo < CODIGO_SLIDER_0) {
        const int32_t n = codigo - CODIGO_EJE_0;
        return (e.direccionesEjes[n / 2] & kBitsEje[n % 2]) != 0;
    }
    const int32_t n = codigo - CODIGO_SLIDER_0;
    return (e.direccionesDeslizadores[n / 2] & kBitsEje[n % 2]) != 0;
}

bool DispositivoInputJoystick::IsTeclaPulsada(int32_t codigo) const { return IsCodigoPulsado(actual, codigo); }

// The codes run in the order of the report: buttons, hats (up, down, right, left), axes and
// sliders (low end, then high end). A joystick that stops answering reads as released, so every
// key that was down is reported released rather than left held for ever.
void DispositivoInputJoystick::Actualiza()
{
    EstadoDispositivo nuevo;
    LeeEstado(nuevo);  // on failure `nuevo` stays cleared
    if (anteriorValido) {
        for (int32_t codigo = CODIGO_BOTON_0; codigo <= CODIGO_ULTIMO; ++codigo) {
            const bool antes = IsCodigoPulsado(actual, codigo), ahora = IsCodigoPulsado(nuevo, codigo);
            if (ahora && !antes)
                Pulsa(codigo);
            else if (antes && !ahora)
                Suelta(codigo);
        }
    }
    actual = nuevo;
    anteriorValido = true;
}
