#include "Main/Input/Joystick.h"

#include <cstdio>

#include "platform/Plataforma.h"

Joystick* g_Joystick = nullptr;
FuncionTextoTraza g_FuncionTextoTraza = nullptr;

const TipoJoystick Joystick::TablaJoysticks[NUM_TIPOS] = {
    {"Gamepad cutre de CH Products", 0x0433, 0x1102, false},
    {"Cosa rara de Mocosoft", 0x045E, 0x0028, false},
    {"Eliminator Shock de Gravis", 0x047D, 0x4006, false},
    {"Pad Azulito transparente de ELECOM", 0x22BA, 0x0002, false},
    {"Joystick anonimo", 0, 0, true},
};

int32_t Joystick::BuscaTipo(uint16_t vendedor, uint16_t producto)
{
    for (int32_t i = 0; i < NUM_TIPOS; ++i) {
        const TipoJoystick& t = TablaJoysticks[i];
        if (t.cualquiera || (t.vendedor == vendedor && t.producto == producto)) return i;
    }
    return SIN_JOYSTICK;
}

// Only the first joystick is looked at: a second one, known or not, is ignored.
int32_t Joystick::Inicializa()
{
    tipo = SIN_JOYSTICK;
    hayJoystick = false;
    ratonAdquirido = false;
    plataforma::InfoJoystick info;
    if (plataforma::HayJoystick() && plataforma::DescribeJoystick(info)) {
        hayJoystick = true;
        tipo = BuscaTipo(info.vendedor, info.producto);
    }
    preparado = true;
    return 0;
}

void Joystick::Libera()
{
    SueltaRaton();
    hayJoystick = false;
    tipo = SIN_JOYSTICK;
    preparado = false;
}

// Acquiring starts a fresh reading: motion made before it is not reported.
void Joystick::AdquiereRaton()
{
    int32_t dx = 0, dy = 0, dz = 0;
    plataforma::MovimientoRelativoRaton(dx, dy, dz);
    ratonAdquirido = true;
}

void Joystick::SueltaRaton() { ratonAdquirido = false; }

// A mouse that is not acquired is acquired again and reads nothing this time.
void Joystick::LeeRaton(int32_t& dx, int32_t& dy, int32_t& dz)
{
    dx = dy = dz = 0;
    if (!ratonAdquirido) {
        AdquiereRaton();
        return;
    }
    plataforma::MovimientoRelativoRaton(dx, dy, dz);
}

int32_t Joystick::LeeJoystick(EstadoJoystickCrudo& estado)
{
    if (!hayJoystick) return 1;
    plataforma::EstadoJoystick crudo;
    if (!plataforma::LeeJoystick(crudo)) return 1;
    for (int i = 0; i < 6; ++i) estado.ejes[i] = crudo.ejes[i];
    for (int i = 0; i < 2; ++i) estado.deslizadores[i] = crudo.deslizadores[i];
    for (int i = 0; i < 4; ++i) estado.puntosVista[i] = static_cast<uint32_t>(crudo.puntosVista[i]);
    for (int i = 0; i < 32; ++i) estado.botones[i] = crudo.botones[i];
    return 0;
}

std::vector<LineaTraza> Joystick::GetTrazas()
{
    std::vector<LineaTraza> lineas;
    char texto[256];
    const bool conocido = hayJoystick && tipo >= 0 && tipo < NUM_TIPOS;
    std::snprintf(texto, sizeof texto, "Trazas Joystick activadas. Joystick: \t099%s",
                  conocido ? TablaJoysticks[tipo].nombre : "NINGUNO");
    lineas.push_back({0, 0, 255, 255, 255, texto});
    if (!conocido) return lineas;

    EstadoJoystickCrudo e;
    if (LeeJoystick(e) != 0) {
        lineas.push_back({0, 20, 255, 0, 0, "Error al leer Joystick. Mirar el glog"});
        return lineas;
    }
    const auto pov = [&](int i) { return static_cast<int32_t>(e.puntosVista[i]); };
    std::snprintf(texto, sizeof texto,
                  "\t090POV 0:\t990 %d    \t090POV 1:\t990 %d    \t090POV 2:\t990 %d    \t090POV 3:\t990 %d", pov(0),
                  pov(1), pov(2), pov(3));
    lineas.push_back({0, 25, 255, 255, 255, texto});
    std::snprintf(texto, sizeof texto, "\t090SLIDER 0:\t990 %d   \t090SLIDER 1:\t990 %d", e.deslizadores[0],
                  e.deslizadores[1]);
    lineas.push_back({0, 50, 255, 255, 255, texto});
    std::snprintf(texto, sizeof texto, "\t090X:\t990 %d   \t090Y:\t990 %d   \t090Z:\t990 %d", e.ejes[0], e.ejes[1],
                  e.ejes[2]);
    lineas.push_back({0, 75, 255, 255, 255, texto});
    std::snprintf(texto, sizeof texto, "\t090RX:\t990 %d   \t090RY:\t990 %d   \t090RZ:\t990 %d", e.ejes[3], e.ejes[4],
                  e.ejes[5]);
    lineas.push_back({0, 100, 255, 255, 255, texto});
    lineas.push_back({0, 125, 255, 255, 255, "Botones activados:"});
    int32_t x = 150, y = 125;
    for (int32_t i = 0; i < 32; ++i) {
        if (e.botones[i] == 0) continue;
        lineas.push_back({x, y, 0, 255, 255, std::to_string(i)});
        x += 30;
        if (x > 640) {
            y += 18;
            x = 0;
        }
    }
    return lineas;
}

void Joystick::PintaTrazas(GELienzo& lienzo)
{
    if (g_FuncionTextoTraza == nullptr) return;
    for (const LineaTraza& linea : GetTrazas()) g_FuncionTextoTraza(lienzo, linea);
}
