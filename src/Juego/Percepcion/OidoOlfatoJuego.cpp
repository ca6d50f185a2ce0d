#include "Juego/Percepcion/OidoOlfatoJuego.h"

#include <cstring>

#include "Juego/Percepcion/Oido.h"
#include "Juego/Percepcion/Olfato.h"
#include "Juego/Registros/Registros.h"

// ---- The registries: one class each ---------------------------------------------------------------

namespace {
EntradaRegistro<Oido> s_oidos[] = {Entrada<Oido, Oido>("Oido")};
EntradaRegistro<Olfato> s_olfatos[] = {Entrada<Olfato, Olfato>("Olfato")};
}  // namespace

RegistroClases<Oido>& RegistroOido::Registro()
{
    static RegistroClases<Oido> registro(s_oidos);
    return registro;
}

RegistroClases<Olfato>& RegistroOlfato::Registro()
{
    static RegistroClases<Olfato> registro(s_olfatos);
    return registro;
}

// ---- The senses' face -------------------------------------------------------------------------------

void ServiciosOidoOlfatoJuego::VinculaOido(Oido* oido, Bicho* bicho)
{
    if (oido) oido->Inicializa(bicho);
}

void ServiciosOidoOlfatoJuego::ActivaOido(Oido* oido, bool activo)
{
    if (oido) oido->Activa(activo);
}

void ServiciosOidoOlfatoJuego::ActualizaOido(Oido* oido)
{
    if (oido) oido->Actualiza();
}

void ServiciosOidoOlfatoJuego::DestruyeOido(Oido* oido) { delete oido; }

void ServiciosOidoOlfatoJuego::VinculaOlfato(Olfato* olfato, Bicho* bicho, float alcance)
{
    if (olfato) olfato->Inicializa(bicho, alcance);
}

void ServiciosOidoOlfatoJuego::ActivaOlfato(Olfato* olfato, bool activo)
{
    if (olfato) olfato->Activa(activo);
}

void ServiciosOidoOlfatoJuego::ActualizaOlfato(Olfato* olfato)
{
    if (olfato) olfato->Actualiza();
}

void ServiciosOidoOlfatoJuego::DestruyeOlfato(Olfato* olfato) { delete olfato; }

// ---- The saved hearing and smell ----------------------------------------------------------------------

bool ServiciosGrabaOidoOlfato::IsParteLlena(const char* dueno) const
{
    return (dueno != nullptr && std::strcmp(dueno, "perception") == 0) || ServiciosGrabaBichoJuego::IsParteLlena(dueno);
}

void* ServiciosGrabaOidoOlfato::Crea(ParteGrabada tipo, Bicho* bicho)
{
    // Each registry holds its one class: the record names none.
    if (tipo == PARTE_OIDO) return RegistroOido::CreaPorNombre("Oido");
    if (tipo == PARTE_OLFATO) return RegistroOlfato::CreaPorNombre("Olfato");
    return ServiciosGrabaBichoJuego::Crea(tipo, bicho);
}

int32_t ServiciosGrabaOidoOlfato::Graba(ParteGrabada tipo, int32_t direccion, FlujoGrabaCarga* flujo, void* parte,
                                        Bicho* bicho)
{
    if (tipo == PARTE_OIDO) return parte != nullptr ? static_cast<Oido*>(parte)->Serializa(direccion, flujo) : 1;
    if (tipo == PARTE_OLFATO) return parte != nullptr ? static_cast<Olfato*>(parte)->Serializa(direccion, flujo) : 1;
    return ServiciosGrabaBichoJuego::Graba(tipo, direccion, flujo, parte, bicho);
}
