#include "data/FicheroDatos.h"

#include "data/GestorFicherosDatos.h"
#include "data/LexicoDatos.h"
#include "data/NodosTexto.h"
#include "data/TablaMacros.h"

FicheroDatosTexto::FicheroDatosTexto() = default;

FicheroDatosTexto::~FicheroDatosTexto() = default;

int32_t FicheroDatosTexto::LeeTexto(const char* texto, TablaMacros* macros)
{
    Cierra();
    error = std::make_unique<ErrorDatos>();
    TablaMacros privada;
    if (macros == nullptr) {
        privada.Inicializa();
        macros = &privada;
    }
    reserva = std::make_unique<ReservaNodosTexto>();
    LimitesLectura limites;
    limites.reserva = reserva.get();
    LexicoDatos lexico(texto, limites);
    raiz = GestorFicherosDatos::LeeValor(lexico, *error, macros);
    reserva->TerminaLectura();
    if (raiz == nullptr || error->error) {
        Cierra();
        return 1;
    }
    correcto = true;
    return 0;
}

void FicheroDatosTexto::Cierra()
{
    raiz = nullptr;
    reserva.reset();
    correcto = false;
}

const ErrorDatos& FicheroDatosTexto::GetError() const
{
    static const ErrorDatos sinError;
    return error != nullptr ? *error : sinError;
}
